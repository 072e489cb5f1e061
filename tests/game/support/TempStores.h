#pragma once

#include <string>

#include "tests/engine/core/support/TempDirectory.h"
#include "tests/engine/stores/support/OpenStores.h"

namespace gametest {

// Opens the engine's stores in a fresh temporary folder for one test and removes it after (on
// an engine of its own while none runs).
class TempStores {
 public:
  TempStores() : folder_(directory_.Path().string()), stores_(folder_) {}
  TempStores(const TempStores&) = delete;
  TempStores& operator=(const TempStores&) = delete;

  const std::string& Folder() const { return folder_; }

 private:
  engine::TempDirectory directory_;
  std::string folder_;
  engine::OpenStores stores_;
};

}  // namespace gametest
