/*
 * Answers the game's questions about keys, mouse and axes from the current engine's input state.
 * Key names are turned into codes first and then go through the same queries as codes. Mouse
 * queries also consult the first touch while mouse simulation is on, a setting held per engine, so
 * one finger can play games written for a mouse.
 */
#include "engine/input/Input.h"

#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputRuntime.h"

namespace engine {

namespace {

std::optional<KeyCode> Lookup(std::string_view name) {
  std::optional<KeyCode> key = KeyCodes::FromName(name);
  if (!key) {
    // Shared by the whole process, so a misspelt name polled each frame logs one error and not one
    // per frame.
    static std::set<std::string> reported;
    if (reported.insert(std::string(name)).second) {
      Log::Error("Input key named '{0}' is unknown", std::string(name));
    }
  }
  return key;
}

}  // namespace

InputState& Input::State() {
  return InputRuntime::Current().State();
}

bool Input::GetKey(std::string_view name) {
  auto key = Lookup(name);
  return key && GetKey(*key);
}

bool Input::GetKeyDown(std::string_view name) {
  auto key = Lookup(name);
  return key && GetKeyDown(*key);
}

bool Input::GetKeyUp(std::string_view name) {
  auto key = Lookup(name);
  return key && GetKeyUp(*key);
}

namespace {

struct Settings {
  bool simulateMouse = true;
};

Settings& Config() {
  return Engine::CurrentService<Settings>();
}  // per engine: each run starts from the defaults

// The finger that stands in for the mouse: the first one down.
const Touch* MouseFinger() {
  if (!Config().simulateMouse || Input::State().TouchCount() == 0) {
    return nullptr;
  }
  return &Input::State().GetTouch(0);
}

// Either key of a pair counts once, so LeftArrow with A gives -1, not -2; opposite directions held
// together cancel to 0.
float KeyAxis(KeyCode negative, KeyCode altNegative, KeyCode positive, KeyCode altPositive) {
  const InputState& s = Input::State();
  float v = 0.0f;
  if (s.GetKey(negative) || s.GetKey(altNegative)) v -= 1.0f;
  if (s.GetKey(positive) || s.GetKey(altPositive)) v += 1.0f;
  return v;
}

}  // namespace

bool Input::SimulateMouseWithTouches() {
  return Config().simulateMouse;
}
void Input::SetSimulateMouseWithTouches(bool value) {
  Config().simulateMouse = value;
}

bool Input::GetMouseButton(int button) {
  if (State().GetMouseButton(button)) return true;
  // Only button 0 has a finger behind it; other buttons come from the real mouse alone.
  const Touch* t = button == 0 ? MouseFinger() : nullptr;
  // A touch that ended or was canceled is still listed in that frame, but reads as up and no
  // longer as held.
  return t != nullptr && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

bool Input::GetMouseButtonDown(int button) {
  if (State().GetMouseButtonDown(button)) return true;
  const Touch* t = button == 0 ? MouseFinger() : nullptr;
  return t != nullptr && t->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
  if (State().GetMouseButtonUp(button)) return true;
  const Touch* t = button == 0 ? MouseFinger() : nullptr;
  // A canceled touch also counts as a release, so code that saw the press gets its matching end.
  return t != nullptr && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

Vector2 Input::MousePosition() {
  const Touch* t = MouseFinger();
  return t != nullptr ? t->position : State().MousePosition();
}

float Input::GetAxis(std::string_view name) {
  if (name == "Horizontal") return KeyAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
  if (name == "Vertical") return KeyAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
  if (name == "Mouse X" || name == "Mouse Y") {
    const Touch* t = MouseFinger();
    // The finger replaces the mouse movement, it does not add to it: a move of 30 to the right
    // gives "Mouse X" 3.
    const Vector2 delta = t != nullptr ? t->deltaPosition : State().MouseDelta();
    return (name == "Mouse X" ? delta.x : delta.y) * 0.1f;
  }
  if (name == "Mouse ScrollWheel") return State().MouseScrollDelta().y * 0.1f;
  Log::WarningOnce("input.axis." + std::string(name), "Input axis '" + std::string(name) + "' is not set up");
  return 0.0f;
}

bool Input::AnyInputBegan() {
  const InputState& s = State();
  if (s.AnyKeyDown()) {
    return true;
  }
  // Looks at all touches, not just the first, and does not depend on mouse simulation.
  for (const Touch& t : s.Touches()) {
    if (t.phase == TouchPhase::Began) {
      return true;
    }
  }
  return false;
}

}  // namespace engine
