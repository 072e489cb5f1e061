#pragma once

#include <string>

#include "tests/engine/core/support/TempDirectory.h"

namespace engine::testing {

// A fresh temporary folder, removed with everything in it; `folder / "name"` gives a path in it.
class TempFolder : public engine::TempDirectory {
 public:
  std::string operator/(const std::string& name) const { return (Path() / name).string(); }
};

}  // namespace engine::testing
