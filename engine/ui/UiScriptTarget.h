#pragma once

#include "engine/input/InputScriptTarget.h"

namespace engine {

// Carries an input script's presses and pointer events to UI objects found by name or path,
// and its joystick holds to the VirtualJoystick on the named object.
class UiScriptTarget : public InputScriptTarget {
 public:
  bool Press(const std::string& path) override;
  bool Pointer(const std::string& path, PointerCommand command) override;
  bool HoldJoystick(const std::string& path, Vector2 direction, float distance) override;
  bool ReleaseJoystick(const std::string& path) override;
  bool CanTake(const std::string& path, InputCommandKind kind) override;
};

}  // namespace engine
