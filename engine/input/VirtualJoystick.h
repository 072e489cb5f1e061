#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

// The on-screen movement stick. A finger that touches down within its radius takes it; the
// stick then points from its centre toward the finger: a direction (unit length) and a
// distance 0..1 (radius lengths, clamped). Scripts and tests can hold it directly.
class VirtualJoystick : public Component {
 public:
  Vector2 Center() const { return center_; }
  float Radius() const { return radius_; }
  // Re-places the stick (screen pixels); a held stick lets go.
  void Place(Vector2 center, float radius);

  bool Held() const { return held_; }
  // Zero while not held or at the centre.
  Vector2 Direction() const;
  float Distance() const;
  // Direction times distance.
  Vector2 Value() const { return Direction() * Distance(); }
  int FingerId() const { return fingerId_; }

  // Holds the stick toward a direction at a distance (0..1), until Release.
  void Hold(Vector2 direction, float distance);
  void Release();
  // Lets go and returns to the centre.
  void Reset() { Release(); }

  void Update() override;
  void OnDisable() override { Release(); }

 private:
  Vector2 center_{150.0f, 150.0f};
  float radius_ = 100.0f;
  Vector2 offset_;
  bool held_ = false;
  bool scripted_ = false;
  int fingerId_ = -1;
};

}  // namespace engine
