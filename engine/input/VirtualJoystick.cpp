/*
 * Turns one finger, or a scripted hold, into a pixel offset from the stick's centre, from which
 * direction and distance are derived on demand. Update follows the finger that took the stick; a
 * scripted hold makes it ignore touches until Release.
 */
#include "engine/input/VirtualJoystick.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace engine {

void VirtualJoystick::Place(Vector2 center, float radius) {
  center_ = center;
  // Distance divides by the radius, so zero, negative and NaN become 1.
  radius_ = radius > 0.0f ? radius : 1.0f;
  Release();
}

Vector2 VirtualJoystick::Direction() const {
  return held_ ? offset_.Normalized() : Vector2();
}

float VirtualJoystick::Distance() const {
  if (!held_) {
    return 0.0f;
  }
  return std::clamp(offset_.Magnitude() / radius_, 0.0f, 1.0f);
}

void VirtualJoystick::Hold(Vector2 direction, float distance) {
  const float d = std::isfinite(distance) ? std::clamp(distance, 0.0f, 1.0f) : 0.0f;
  held_ = true;
  scripted_ = true;
  fingerId_ = -1;
  offset_ = direction.Normalized() * (d * radius_);
}

void VirtualJoystick::Release() {
  held_ = false;
  scripted_ = false;
  fingerId_ = -1;
  offset_ = Vector2();
}

void VirtualJoystick::Update() {
  if (scripted_) {
    return;
  }
  const InputState& input = Input::State();
  for (const Touch& t : input.Touches()) {
    if (held_ && t.fingerId == fingerId_) {
      if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
        // The return below keeps another finger from taking the stick in this same update.
        Release();
      } else {
        offset_ = t.position - center_;
      }
      return;
    }
  }
  if (held_) {
    Release();  // its finger is gone
  }
  for (const Touch& t : input.Touches()) {
    // A finger that slides in from outside does not take the stick.
    if (t.phase == TouchPhase::Began && (t.position - center_).Magnitude() <= radius_) {
      held_ = true;
      fingerId_ = t.fingerId;
      offset_ = t.position - center_;
      return;
    }
  }
}

}  // namespace engine
