#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/stores/Stores.h"

namespace engine {

// A data folder's stores, open for one scope on the current engine, or on an engine of its own
// while none runs (a test's checks between runs of the runner, whose engine is gone by then).
class OpenStores {
 public:
  explicit OpenStores(const std::string& folder) {
    if (!Engine::HasCurrent()) own_ = std::make_unique<Engine>();
    Stores::Open(folder);
  }
  ~OpenStores() { Stores::Close(); }
  OpenStores(const OpenStores&) = delete;
  OpenStores& operator=(const OpenStores&) = delete;

 private:
  std::unique_ptr<Engine> own_;
};

}  // namespace engine
