/*
 * Answers geometric questions about spheres, capsules and oriented boxes: closest points, overlap,
 * push-out direction and depth, and ray entry. A capsule is treated as a core segment with a
 * radius, so its tests reduce to distances from that segment. Box tests first project points onto
 * the box axes, where the box becomes a range per axis. Distances are compared squared where
 * possible, and shapes that just touch count as overlapping. Rays report only entries from
 * outside, and their direction must have unit length for the distances to hold. The functions keep
 * no state between calls.
 */
#include "engine/physics/internal/ShapeMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Serves as a limit for squared lengths, as a relative limit for the angle between segments, and
// as the smallest ray component still divided by.
constexpr float kParallel = 1e-8f;

// Gives the point's coordinates in the box frame, measured from the box center; this relies on
// unit, mutually perpendicular axes.
Vector3 BoxLocal(Vector3 point, const BoxShape& box) {
  const Vector3 d = point - box.center;
  return {Vector3::Dot(d, box.axes[0]), Vector3::Dot(d, box.axes[1]), Vector3::Dot(d, box.axes[2])};
}

// Adds up only what sticks out past each half extent, so a point inside gives 0. With half extents
// of 1, local (3, 0, 2) exceeds by 2 and 1, giving 5.
float SqrDistancePointBox(Vector3 point, const BoxShape& box) {
  const Vector3 local = BoxLocal(point, box);
  const float h[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
  const float p[3] = {local.x, local.y, local.z};
  float sum = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const float excess = std::fabs(p[i]) - h[i];
    if (excess > 0.0f) sum += excess * excess;
  }
  return sum;
}

// Solves the ray and sphere quadratic with its leading term taken as 1, which is why the direction
// must be a unit vector. From 5 units before the center of a sphere of radius 1, b is -5, c is 24,
// the discriminant is 1 and the entry is at 4.
std::optional<RayHitInfo> RaySphereEntry(Vector3 origin, Vector3 direction, Vector3 center, float radius) {
  const Vector3 m = origin - center;
  const float c = Vector3::Dot(m, m) - radius * radius;
  if (c < 0.0f) return std::nullopt;  // starts inside
  const float b = Vector3::Dot(m, direction);
  if (b > 0.0f) return std::nullopt;  // outside and pointing away
  const float discriminant = b * b - c;
  if (discriminant < 0.0f) return std::nullopt;
  // Takes the smaller root, the entry side; the clamp keeps rounding from giving a slightly
  // negative distance when the start lies on the surface.
  const float t = std::max(0.0f, -b - std::sqrt(discriminant));
  RayHitInfo hit;
  hit.distance = t;
  hit.point = origin + direction * t;
  hit.normal = (hit.point - center).Normalized();
  return hit;
}

}  // namespace

BoxShape BoxShape::FromRotation(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
  BoxShape box;
  box.center = center;
  box.axes = {rotation * Vector3::Right(), rotation * Vector3::Up(), rotation * Vector3::Forward()};
  // Negative extents are made positive because the clamps from -h to h need the lower bound not to
  // exceed the upper one.
  box.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
  return box;
}

Vector3 ShapeMath::ClosestPointOnSegment(Vector3 point, Vector3 a, Vector3 b) {
  const Vector3 ab = b - a;
  const float lengthSq = Vector3::Dot(ab, ab);
  // A segment shrunk to a point has no direction to project on, and dividing by its length would
  // fail.
  if (lengthSq <= kParallel) return a;
  const float t = std::clamp(Vector3::Dot(point - a, ab) / lengthSq, 0.0f, 1.0f);
  return a + ab * t;
}

// A point already inside the box comes back unchanged apart from rounding, which the capsule and
// box Penetration uses to detect a core inside.
Vector3 ShapeMath::ClosestPointOnBox(Vector3 point, const BoxShape& box) {
  const Vector3 local = BoxLocal(point, box);
  const Vector3 clamped{std::clamp(local.x, -box.halfExtents.x, box.halfExtents.x),
                        std::clamp(local.y, -box.halfExtents.y, box.halfExtents.y),
                        std::clamp(local.z, -box.halfExtents.z, box.halfExtents.z)};
  return box.center + box.axes[0] * clamped.x + box.axes[1] * clamped.y + box.axes[2] * clamped.z;
}

// Writes s for the first segment and t for the second, both from 0 to 1. A segment that is nearly
// a point keeps parameter 0, and the other one is then solved alone as a point against a segment.
void ShapeMath::ClosestParametersSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, float& s, float& t) {
  // Closest points of two segments (clamped parametric solution).
  const Vector3 d1 = q1 - p1;
  const Vector3 d2 = q2 - p2;
  const Vector3 r = p1 - p2;
  const float a = Vector3::Dot(d1, d1);
  const float e = Vector3::Dot(d2, d2);
  const float f = Vector3::Dot(d2, r);
  s = 0.0f;
  t = 0.0f;
  if (a <= kParallel && e <= kParallel) return;
  if (a <= kParallel) {
    t = std::clamp(f / e, 0.0f, 1.0f);
    return;
  }
  const float c = Vector3::Dot(d1, r);
  if (e <= kParallel) {
    s = std::clamp(-c / a, 0.0f, 1.0f);
    return;
  }
  const float b = Vector3::Dot(d1, d2);
  const float denominator = a * e - b * b;
  // The denominator is a * e times the squared sine of the angle, so scaling the limit by a * e
  // makes the parallel test independent of length. For parallel segments s starts at 0 and the
  // steps below correct it: with x ranges 0 to 2 and 5 to 7, t comes out as -2.5, is set to 0, and
  // s becomes 1.
  s = denominator > kParallel * a * e ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
  t = (b * s + f) / e;
  // Once t is clamped, the earlier s no longer matches it, so s is solved again for that end of
  // the second segment.
  if (t < 0.0f) {
    t = 0.0f;
    s = std::clamp(-c / a, 0.0f, 1.0f);
  } else if (t > 1.0f) {
    t = 1.0f;
    s = std::clamp((b - c) / a, 0.0f, 1.0f);
  }
}

float ShapeMath::SqrDistanceSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
  float s = 0.0f;
  float t = 0.0f;
  ClosestParametersSegmentSegment(p1, q1, p2, q2, s, t);
  return ((p1 + (q1 - p1) * s) - (p2 + (q2 - p2) * t)).SqrMagnitude();
}

float ShapeMath::ClosestParameterSegmentBox(Vector3 a, Vector3 b, const BoxShape& box) {
  // The distance from a point on the segment to the box is convex along the segment, so a
  // golden-section search finds its minimum.
  constexpr float kRatio = 0.6180339887f;
  float lo = 0.0f;
  float hi = 1.0f;
  const Vector3 ab = b - a;
  auto at = [&](float t) { return SqrDistancePointBox(a + ab * t, box); };
  // The two inner samples start at about 0.382 and 0.618. This ratio lets one of them be reused
  // each time the range shrinks, so a round costs only one new distance.
  float x1 = hi - kRatio * (hi - lo);
  float x2 = lo + kRatio * (hi - lo);
  float f1 = at(x1);
  float f2 = at(x2);
  for (int i = 0; i < 48; ++i) {
    // The minimum cannot lie beyond the worse sample, so that side is dropped. On a tie the lower
    // part is kept.
    if (f1 <= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kRatio * (hi - lo);
      f1 = at(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kRatio * (hi - lo);
      f2 = at(x2);
    }
  }
  float best = f1 <= f2 ? x1 : x2;
  float bestValue = std::min(f1, f2);
  // The inner samples approach the ends without being them, so both ends are compared exactly. An
  // end wins only when strictly closer.
  for (float end : {0.0f, 1.0f}) {
    if (const float value = at(end); value < bestValue) {
      best = end;
      bestValue = value;
    }
  }
  return best;
}

float ShapeMath::SqrDistanceSegmentBox(Vector3 a, Vector3 b, const BoxShape& box) {
  return SqrDistancePointBox(a + (b - a) * ClosestParameterSegmentBox(a, b, box), box);
}

namespace {

// Shared last step of the Penetration overloads: the normal points from the other shape to the
// moving one, and depth is how far to move along it. Points 0.7 apart with a reach of 1.0 give a
// depth of 0.3; exact touching gives a result with depth 0.
std::optional<PenetrationInfo> PushApart(Vector3 from, Vector3 to, float reach) {
  const Vector3 d = from - to;
  const float distanceSq = d.SqrMagnitude();
  if (distanceSq > reach * reach) return std::nullopt;
  const float distance = std::sqrt(distanceSq);
  PenetrationInfo info;
  // Coinciding points give no direction, so up is chosen instead of dividing by almost zero.
  info.normal = distance > 1e-6f ? d / distance : Vector3::Up();
  info.depth = reach - distance;
  return info;
}

}  // namespace

std::optional<PenetrationInfo> ShapeMath::Penetration(const CapsuleShape& moving, const SphereShape& other) {
  const Vector3 p = ClosestPointOnSegment(other.center, moving.a, moving.b);
  return PushApart(p, other.center, moving.radius + other.radius);
}

// Works on the closest pair of core points, as if two spheres with the capsules' radii sat there.
std::optional<PenetrationInfo> ShapeMath::Penetration(const CapsuleShape& moving, const CapsuleShape& other) {
  float s = 0.0f;
  float t = 0.0f;
  ClosestParametersSegmentSegment(moving.a, moving.b, other.a, other.b, s, t);
  return PushApart(moving.a + (moving.b - moving.a) * s, other.a + (other.b - other.a) * t,
                   moving.radius + other.radius);
}

std::optional<PenetrationInfo> ShapeMath::Penetration(const CapsuleShape& moving, const BoxShape& other) {
  const Vector3 p = moving.a + (moving.b - moving.a) * ClosestParameterSegmentBox(moving.a, moving.b, other);
  const Vector3 q = ClosestPointOnBox(p, other);
  // If p differs from its closest box point, it is outside and the gap gives the direction. If
  // they coincide, that direction is lost and the faces decide.
  if ((p - q).SqrMagnitude() > 1e-12f) return PushApart(p, q, moving.radius);
  // The core is inside the box: leave through the nearest face.
  const Vector3 local = BoxLocal(p, other);
  const float l[3] = {local.x, local.y, local.z};
  const float h[3] = {other.halfExtents.x, other.halfExtents.y, other.halfExtents.z};
  std::size_t axis = 0;
  // Picks the axis with the least room left to a face; on a tie the earlier axis stays.
  for (std::size_t i = 1; i < 3; ++i) {
    if (h[i] - std::fabs(l[i]) < h[axis] - std::fabs(l[axis])) axis = i;
  }
  PenetrationInfo info;
  info.normal = other.axes[axis] * (l[axis] < 0.0f ? -1.0f : 1.0f);
  // The point must reach the face and then clear it by the radius: half extent 1, local 0.8 and
  // radius 0.5 give 0.7.
  info.depth = moving.radius + h[axis] - std::fabs(l[axis]);
  return info;
}

bool ShapeMath::Overlap(const SphereShape& s1, const SphereShape& s2) {
  const float reach = s1.radius + s2.radius;
  return (s1.center - s2.center).SqrMagnitude() <= reach * reach;
}

bool ShapeMath::Overlap(const SphereShape& sphere, const CapsuleShape& capsule) {
  const float reach = sphere.radius + capsule.radius;
  const Vector3 closest = ClosestPointOnSegment(sphere.center, capsule.a, capsule.b);
  return (sphere.center - closest).SqrMagnitude() <= reach * reach;
}

bool ShapeMath::Overlap(const SphereShape& sphere, const BoxShape& box) {
  return SqrDistancePointBox(sphere.center, box) <= sphere.radius * sphere.radius;
}

bool ShapeMath::Overlap(const CapsuleShape& c1, const CapsuleShape& c2) {
  const float reach = c1.radius + c2.radius;
  return SqrDistanceSegmentSegment(c1.a, c1.b, c2.a, c2.b) <= reach * reach;
}

bool ShapeMath::Overlap(const CapsuleShape& capsule, const BoxShape& box) {
  // This reach is already squared, since the box itself has no radius to add.
  const float reach = capsule.radius * capsule.radius;
  // The segment search never settles farther than an end of the core (it compares both), so an
  // end within reach answers without the search. The ends are the points the search takes.
  const Vector3 ab = capsule.b - capsule.a;
  if (SqrDistancePointBox(capsule.a + ab * 0.0f, box) <= reach ||
      SqrDistancePointBox(capsule.a + ab * 1.0f, box) <= reach) {
    return true;
  }
  return SqrDistanceSegmentBox(capsule.a, capsule.b, box) <= reach;
}

// Two boxes are apart exactly when some axis separates their projections: three face axes of each
// box and the nine cross products of their edges. Each test compares the center distance along the
// axis with the sum of both half widths, and the first gap ends the search.
bool ShapeMath::Overlap(const BoxShape& b1, const BoxShape& b2) {
  // Separating axis test over the 15 candidate axes.
  const float h1[3] = {b1.halfExtents.x, b1.halfExtents.y, b1.halfExtents.z};
  const float h2[3] = {b2.halfExtents.x, b2.halfExtents.y, b2.halfExtents.z};
  float r[3][3];
  float absR[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = Vector3::Dot(b1.axes[static_cast<std::size_t>(i)], b2.axes[static_cast<std::size_t>(j)]);
      // When edges are nearly parallel, their cross product is almost zero and both sides of the
      // test vanish. The small addition keeps rounding from being taken for a gap there.
      absR[i][j] = std::fabs(r[i][j]) + 1e-6f;
    }
  }
  const Vector3 d = b2.center - b1.center;
  // The offset is stored in the first box's frame; the later tests combine it with r rather than
  // projecting again.
  const float t[3] = {Vector3::Dot(d, b1.axes[0]), Vector3::Dot(d, b1.axes[1]), Vector3::Dot(d, b1.axes[2])};
  for (int i = 0; i < 3; ++i) {
    const float ra = h1[i];
    const float rb = h2[0] * absR[i][0] + h2[1] * absR[i][1] + h2[2] * absR[i][2];
    if (std::fabs(t[i]) > ra + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = h1[0] * absR[0][j] + h1[1] * absR[1][j] + h1[2] * absR[2][j];
    const float rb = h2[j];
    const float projection = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::fabs(projection) > ra + rb) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      // Here i is an edge of the first box and j one of the second. The crossed axis is
      // perpendicular to both, so each box contributes only its other two extents.
      const float ra = h1[i1] * absR[i2][j] + h1[i2] * absR[i1][j];
      const float rb = h2[j1] * absR[i][j2] + h2[j2] * absR[i][j1];
      const float projection = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::fabs(projection) > ra + rb) return false;
    }
  }
  return true;
}

std::optional<RayHitInfo> ShapeMath::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                             const SphereShape& sphere) {
  auto hit = RaySphereEntry(origin, direction, sphere.center, sphere.radius);
  if (!hit || hit->distance > maxDistance) return std::nullopt;
  return hit;
}

std::optional<RayHitInfo> ShapeMath::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                             const CapsuleShape& capsule) {
  const Vector3 closest = ClosestPointOnSegment(origin, capsule.a, capsule.b);
  // Starting inside the capsule must be ruled out for the whole shape first. A start within the
  // cylinder part can be outside both end spheres and would otherwise hit one from within.
  if ((origin - closest).SqrMagnitude() < capsule.radius * capsule.radius) return std::nullopt;
  // The capsule is two end spheres and a cylinder; the first entry into any of them is the hit.
  std::optional<RayHitInfo> best = RaySphereEntry(origin, direction, capsule.a, capsule.radius);
  auto consider = [&best](std::optional<RayHitInfo> candidate) {
    if (candidate && (!best || candidate->distance < best->distance)) best = candidate;
  };
  consider(RaySphereEntry(origin, direction, capsule.b, capsule.radius));
  const Vector3 axis = capsule.b - capsule.a;
  const float length = axis.Magnitude();
  if (length > 1e-6f) {
    const Vector3 u = axis / length;
    const Vector3 m = origin - capsule.a;
    // Removing the part along the axis from start and direction leaves a ray against a circle. The
    // shortened direction is no longer a unit vector, so the full quadratic with its leading term
    // a is needed.
    const Vector3 mp = m - u * Vector3::Dot(m, u);
    const Vector3 vp = direction - u * Vector3::Dot(direction, u);
    const float a = Vector3::Dot(vp, vp);
    const float b = 2.0f * Vector3::Dot(mp, vp);
    const float c = Vector3::Dot(mp, mp) - capsule.radius * capsule.radius;
    const float discriminant = b * b - 4.0f * a * c;
    // A ray along the axis never crosses the side, and one starting within the endless cylinder
    // can enter only through an end sphere.
    if (a > kParallel && c >= 0.0f && discriminant >= 0.0f) {
      const float t = (-b - std::sqrt(discriminant)) / (2.0f * a);
      if (t >= 0.0f) {
        const Vector3 point = origin + direction * t;
        const float along = Vector3::Dot(point - capsule.a, u);
        // The quadratic describes an endless cylinder, so hits beyond the core's ends are dropped
        // and left to the spheres.
        if (along >= 0.0f && along <= length) {
          RayHitInfo hit;
          hit.distance = t;
          hit.point = point;
          hit.normal = (point - (capsule.a + u * along)).Normalized();
          consider(hit);
        }
      }
    }
  }
  if (!best || best->distance > maxDistance) return std::nullopt;
  return best;
}

// Cuts the ray with the pair of faces on each axis. It is in the box from the latest entry to the
// earliest exit, and the axis of that latest entry gives the normal.
std::optional<RayHitInfo> ShapeMath::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                             const BoxShape& box) {
  const Vector3 localOrigin = BoxLocal(origin, box);
  const float o[3] = {localOrigin.x, localOrigin.y, localOrigin.z};
  const float dir[3] = {Vector3::Dot(direction, box.axes[0]), Vector3::Dot(direction, box.axes[1]),
                        Vector3::Dot(direction, box.axes[2])};
  const float h[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
  bool inside = true;
  // Strictly inside only, so a ray starting on a face and pointing inwards hits at distance 0.
  for (int i = 0; i < 3; ++i) inside = inside && std::fabs(o[i]) < h[i];
  if (inside) return std::nullopt;
  float tEnter = -Mathf::Infinity;
  float tExit = Mathf::Infinity;
  int enterAxis = -1;
  float enterSign = 0.0f;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(dir[i]) < kParallel) {
      // A ray parallel to these faces never crosses them, so it either misses outright or this
      // axis sets no limit.
      if (o[i] < -h[i] || o[i] > h[i]) return std::nullopt;
      continue;
    }
    float t1 = (-h[i] - o[i]) / dir[i];
    float t2 = (h[i] - o[i]) / dir[i];
    float sign = -1.0f;  // entering through the negative face
    // A ray running towards the negative side meets the positive face first. With half extent 1,
    // local start 3 and direction -1, the values 4 and 2 are swapped and the entry is at 2 with
    // sign 1.
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1.0f;
    }
    if (t1 > tEnter) {
      tEnter = t1;
      enterAxis = i;
      enterSign = sign;
    }
    tExit = std::min(tExit, t2);
  }
  // Rejects a direction with no usable component, a ray leaving one pair of faces before entering
  // another, a box whose entry lies behind the start, and one beyond the range.
  if (enterAxis < 0 || tEnter > tExit || tEnter < 0.0f || tEnter > maxDistance) return std::nullopt;
  RayHitInfo hit;
  hit.distance = tEnter;
  hit.point = origin + direction * tEnter;
  hit.normal = box.axes[static_cast<std::size_t>(enterAxis)] * enterSign;
  return hit;
}

}  // namespace engine
