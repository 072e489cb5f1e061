#pragma once

#include <string>

#include "engine/stores/Stores.h"
#include "tests/engine/core/support/TempDirectory.h"

namespace gametest {

// Opens the engine's stores in a fresh temporary folder for one test and removes it after.
class TempStores {
 public:
  TempStores() : folder_(directory_.Path().string()) { engine::Stores::Open(folder_); }
  ~TempStores() { engine::Stores::Close(); }
  TempStores(const TempStores&) = delete;
  TempStores& operator=(const TempStores&) = delete;

  const std::string& Folder() const { return folder_; }

 private:
  engine::TempDirectory directory_;
  std::string folder_;
};

}  // namespace gametest
