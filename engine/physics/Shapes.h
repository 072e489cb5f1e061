#pragma once

#include <array>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// World-space shapes the overlap and ray math works on.
struct SphereShape {
  Vector3 center;
  float radius = 0.5f;
};

// All points within radius of the segment a-b.
struct CapsuleShape {
  Vector3 a;
  Vector3 b;
  float radius = 0.5f;
};

// An oriented box: centre, three unit axes and the half size along each.
struct BoxShape {
  Vector3 center;
  std::array<Vector3, 3> axes{Vector3::Right(), Vector3::Up(), Vector3::Forward()};
  Vector3 halfExtents{0.5f, 0.5f, 0.5f};

  static BoxShape FromRotation(Vector3 center, Quaternion rotation, Vector3 halfExtents);
};

// How far a shape has sunk into another: move it by normal × depth to separate them.
struct PenetrationInfo {
  Vector3 normal;
  float depth = 0.0f;
};

struct RayHitInfo {
  float distance = 0.0f;
  Vector3 point;
  Vector3 normal;
};

}  // namespace engine
