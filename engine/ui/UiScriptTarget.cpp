/*
 * Turns script commands into calls on UiDriver or on a VirtualJoystick found by path. Failed
 * presses and pointer events are logged with the driver's reason, while joystick calls and CanTake
 * report failure only through their result.
 */
#include "engine/ui/UiScriptTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/ui/UiDriver.h"

namespace engine {

namespace {
// Null both when the path finds no object and when the object has no joystick, so callers cannot
// tell the two apart.
VirtualJoystick* FindJoystick(const std::string& path) {
  GameObject* object = UiDriver::Find(path);
  return object != nullptr ? object->GetComponent<VirtualJoystick>() : nullptr;
}
}  // namespace

bool UiScriptTarget::Press(const std::string& path) {
  std::string why;
  if (!UiDriver::Press(path, &why)) {
    Log::Warning("Cannot press '{0}': {1}", path, why);
    return false;
  }
  return true;
}

bool UiScriptTarget::Pointer(const std::string& path, PointerCommand command) {
  std::string why;
  if (!UiDriver::Send(path, command, &why)) {
    Log::Warning("Cannot send a pointer event to '{0}': {1}", path, why);
    return false;
  }
  return true;
}

bool UiScriptTarget::HoldJoystick(const std::string& path, Vector2 direction, float distance) {
  VirtualJoystick* stick = FindJoystick(path);
  if (stick == nullptr || !stick->IsActiveAndEnabled()) {
    return false;
  }
  stick->Hold(direction, distance);
  return true;
}

bool UiScriptTarget::ReleaseJoystick(const std::string& path) {
  VirtualJoystick* stick = FindJoystick(path);
  // Unlike HoldJoystick this does not ask for an active stick, so one disabled while held can
  // still be let go.
  if (stick == nullptr) {
    return false;
  }
  stick->Release();
  return true;
}

bool UiScriptTarget::CanTake(const std::string& path, InputCommandKind kind) {
  if (kind == InputCommandKind::Press) {
    // A press gets the full click checks, including interactable and covered; commands other than
    // presses and joystick ones need just an active object.
    return UiDriver::CanPress(path);
  }
  if (kind == InputCommandKind::Joystick || kind == InputCommandKind::JoystickRelease) {
    VirtualJoystick* stick = FindJoystick(path);
    return stick != nullptr && stick->IsActiveAndEnabled();
  }
  GameObject* object = UiDriver::Find(path);
  return object != nullptr && object->ActiveInHierarchy();
}

}  // namespace engine
