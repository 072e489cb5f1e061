#pragma once

#include <string_view>

#include "engine/input/InputState.h"

namespace engine {

// The game's view of input: the running engine's InputState, which the frame loop begins at
// its input phase (a standalone one when no engine runs).
class Input {
 public:
  static InputState& State();

  static int TouchCount() { return State().TouchCount(); }
  static const Touch& GetTouch(int index) { return State().GetTouch(index); }

  static bool GetKey(KeyCode key) { return State().GetKey(key); }
  static bool GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
  static bool GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
  // By key name ("z", "escape", ...); an unknown name is logged once and reads false.
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  static bool AnyKey() { return State().AnyKey(); }
  static bool AnyKeyDown() { return State().AnyKeyDown(); }
  static const std::string& InputString() { return State().InputString(); }

  static bool GetMouseButton(int button) { return State().GetMouseButton(button); }
  static bool GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
  static bool GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
  static Vector2 MousePosition() { return State().MousePosition(); }
  static Vector2 MouseScrollDelta() { return State().MouseScrollDelta(); }

  // A key or mouse button went down, or a finger touched the screen, this frame.
  static bool AnyInputBegan();
};

}  // namespace engine
