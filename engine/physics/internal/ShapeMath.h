#pragma once

#include <optional>

#include "engine/physics/Shapes.h"

namespace engine {

// Overlap tests between every pair of shapes, distances, and ray casts. Shapes that touch
// overlap. A ray that starts inside a shape does not hit it.
class ShapeMath {
 public:
  static Vector3 ClosestPointOnSegment(Vector3 point, Vector3 a, Vector3 b);
  static Vector3 ClosestPointOnBox(Vector3 point, const BoxShape& box);
  static float SqrDistanceSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2);
  static float SqrDistanceSegmentBox(Vector3 a, Vector3 b, const BoxShape& box);
  // Closest points of two segments: p1 + (q1 - p1) s and p2 + (q2 - p2) t.
  static void ClosestParametersSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, float& s, float& t);
  // The parameter along a-b of the point nearest to the box.
  static float ClosestParameterSegmentBox(Vector3 a, Vector3 b, const BoxShape& box);

  // Penetration of a capsule (a sphere when its ends meet) into another shape, or none when they
  // do not overlap. Where the direction is undefined (centres together) it pushes up.
  static std::optional<PenetrationInfo> Penetration(const CapsuleShape& moving, const SphereShape& other);
  static std::optional<PenetrationInfo> Penetration(const CapsuleShape& moving, const CapsuleShape& other);
  static std::optional<PenetrationInfo> Penetration(const CapsuleShape& moving, const BoxShape& other);

  static bool Overlap(const SphereShape& s1, const SphereShape& s2);
  static bool Overlap(const SphereShape& sphere, const CapsuleShape& capsule);
  static bool Overlap(const SphereShape& sphere, const BoxShape& box);
  static bool Overlap(const CapsuleShape& c1, const CapsuleShape& c2);
  static bool Overlap(const CapsuleShape& capsule, const BoxShape& box);
  static bool Overlap(const BoxShape& b1, const BoxShape& b2);

  // direction must be unit length; hits at most maxDistance away.
  static std::optional<RayHitInfo> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           const SphereShape& sphere);
  static std::optional<RayHitInfo> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           const CapsuleShape& capsule);
  static std::optional<RayHitInfo> Raycast(Vector3 origin, Vector3 direction, float maxDistance, const BoxShape& box);
};

}  // namespace engine
