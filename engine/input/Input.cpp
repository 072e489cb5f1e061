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
    static std::set<std::string> reported;
    if (reported.insert(std::string(name)).second) {
      Log::Error("Input key named '{0}' is unknown", std::string(name));
    }
  }
  return key;
}

}  // namespace

InputState& Input::State() {
  if (Engine::HasCurrent()) {
    return InputRuntime::Current().State();
  }
  static InputState standalone;
  return standalone;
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

bool Input::AnyInputBegan() {
  const InputState& s = State();
  if (s.AnyKeyDown()) {
    return true;
  }
  for (const Touch& t : s.Touches()) {
    if (t.phase == TouchPhase::Began) {
      return true;
    }
  }
  return false;
}

}  // namespace engine
