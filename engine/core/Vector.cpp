// Out-of-line members of Vector2, Vector3 and Vector4.
#include <algorithm>
#include <cstdio>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

namespace {
// "(x, y, ...)" with two decimals per value.
std::string Join(const float* values, int count) {
  std::string out = "(";
  for (int i = 0; i < count; ++i) {
    char buffer[64];
    // The largest float has 39 digits before the point, so the text fits the buffer with separator
    // and sign.
    std::snprintf(buffer, sizeof buffer, i == 0 ? "%.2f" : ", %.2f", static_cast<double>(values[i]));
    out.append(buffer);
  }
  out.push_back(')');
  return out;
}
}  // namespace

std::string Vector2::ToString() const {
  const float v[] = {x, y};
  return Join(v, 2);
}

std::string Vector3::ToString() const {
  const float v[] = {x, y, z};
  return Join(v, 3);
}

std::string Vector4::ToString() const {
  const float v[] = {x, y, z, w};
  return Join(v, 4);
}

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
  t = Mathf::Clamp01(t);
  return a + (b - a) * t;
}

Vector3 Vector3::Normalized() const {
  float m = Magnitude();
  // Vectors too short to have a dependable direction become zero, so callers cannot count on a
  // length of 1.
  return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) {
  return (a - b).Magnitude();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// A t outside 0..1 goes past the ends: from 0 to 10, t = 1.5 gives 15.
Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
  Vector3 delta = target - current;
  float distance = delta.Magnitude();
  // The last step lands exactly on the target. The test for 0 matters with a negative maxDistance,
  // where the division below would otherwise be by zero.
  if (distance <= maxDistance || distance == 0.0f) return target;
  return current + delta / distance * maxDistance;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the cosine of parallel vectors just past 1, where the arc cosine is NaN.
  float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  float angle = Angle(from, to);
  // The axis only picks the sign. A product of 0, as for parallel vectors, leaves the angle
  // positive.
  return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  float sqr = v.SqrMagnitude();
  // Comparing squares saves the root for short vectors. With a limit of 5, (6, 8, 0) has length 10
  // and becomes (3, 4, 0).
  if (sqr <= maxLength * maxLength) return v;
  return v / Mathf::Sqrt(sqr) * maxLength;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  float sqr = onNormal.SqrMagnitude();
  if (sqr < Mathf::Epsilon) return Zero();
  // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) on (2, 0,
  // 0) gives 6 / 4 * 2 = 3 along x.
  return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
  return v - Project(v, planeNormal);
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

// The caller keeps velocity between calls, as each step continues from it.
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                            float maxSpeed) {
  // Same spring as Mathf::SmoothDamp, with the speed limit applied to the whole vector.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // A cheap approximation of exp(-x), which stays between 0 and 1 for x >= 0, so long frames do
  // not make the spring unstable.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector3 change = current - target;
  Vector3 originalTarget = target;
  // Limits the distance the spring sees: maxSpeed 10 and smoothTime 0.3 allow 3 units. The target
  // is then moved to match.
  change = ClampMagnitude(change, maxSpeed * smoothTime);
  target = current - change;
  Vector3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  Vector3 output = target + (change + temp) * decay;
  // A positive product means the step went past the real target. It ends there with zero velocity,
  // so it does not swing back.
  if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : Zero();
  }
  return output;
}

}  // namespace engine
