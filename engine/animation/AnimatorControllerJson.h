#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"

namespace engine {

// Reads and writes the controller file format (docs/animator-format.md).
class AnimatorControllerJson {
 public:
  struct Result {
    std::shared_ptr<AnimatorController> controller;  // null on failure
    std::string error;                               // what is wrong, on failure
    explicit operator bool() const { return controller != nullptr; }
  };

  // Parses and resolves a controller. Unknown keys, wrong kinds, dangling names and
  // impossible values are errors; nothing half-read is returned.
  static Result Parse(std::string_view text, std::string_view controllerName = {});
};

}  // namespace engine
