#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "engine/input/InputScript.h"

namespace engine {

// What an input script does to named objects. The UI module supplies the real one; each
// call returns false when the object is missing or cannot take the action.
class InputScriptTarget {
 public:
  virtual ~InputScriptTarget() = default;
  virtual bool Press(const std::string& path) = 0;
  virtual bool Pointer(const std::string& path, PointerCommand command) = 0;
  virtual bool HoldJoystick(const std::string& path, Vector2 direction, float distance) = 0;
  virtual bool ReleaseJoystick(const std::string& path) = 0;
  // The object is shown and would take that command now (a press: it is active, takes a click,
  // is interactable and not covered). Asks without acting and logs nothing.
  virtual bool CanTake(const std::string& path, InputCommandKind kind) = 0;
};

}  // namespace engine
