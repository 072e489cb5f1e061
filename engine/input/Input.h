#pragma once

#include <string_view>

#include "engine/input/InputState.h"

namespace engine {

// The game's view of input: the current engine's InputState, which the frame loop begins at
// its input phase.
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

  // With mouse simulation on (the default), the first finger also counts as mouse button 0
  // and gives the mouse position while it is down, as on a phone.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 MousePosition();
  static Vector2 MouseScrollDelta() { return State().MouseScrollDelta(); }
  static bool SimulateMouseWithTouches();
  static void SetSimulateMouseWithTouches(bool value);

  // "Horizontal" and "Vertical" (arrow keys or WASD: -1, 0 or 1), "Mouse X" and "Mouse Y"
  // (pointer movement this frame times 0.1), "Mouse ScrollWheel" (scroll times 0.1). Other
  // names are logged once and read 0.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name) { return GetAxis(name); }

  // A key or mouse button went down, or a finger touched the screen, this frame.
  static bool AnyInputBegan();
};

}  // namespace engine
