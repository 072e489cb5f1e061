/*
 * Turns radius, height and direction into a world segment with a radius, plus its bounds.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape CapsuleCollider::ComposeWorldShape() const {
  const Transform& transform = GetTransform();
  const Vector3 scale = transform.LossyScale();
  const float axisScale[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  const Vector3 localAxis = direction_ == 0 ? Vector3::Right() : (direction_ == 2 ? Vector3::Forward() : Vector3::Up());
  float radiusScale = 0.0f;
  for (int i = 0; i < 3; ++i) {
    // The larger scale across the axis sets the radius, which keeps the cross-section round under
    // uneven scale.
    if (i != direction_) radiusScale = std::max(radiusScale, axisScale[i]);
  }
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Capsule;
  const float radius = radius_ * radiusScale;
  const float height = height_ * axisScale[direction_];
  // The round ends are part of the height: height 2 and radius 0.5 give 1 - 0.5 = 0.5 each way.
  // The clamp at 0 leaves a sphere when the height is too short.
  const float half = std::max(0.0f, height * 0.5f - radius);
  const Vector3 center = transform.TransformPoint(Center());
  const Vector3 axis = transform.Rotation() * localAxis;
  shape.capsule = {center - axis * half, center + axis * half, radius};
  const Vector3 reach{radius, radius, radius};
  shape.boundsMin = Vector3::Min(shape.capsule.a, shape.capsule.b) - reach;
  shape.boundsMax = Vector3::Max(shape.capsule.a, shape.capsule.b) + reach;
  return shape;
}

}  // namespace engine
