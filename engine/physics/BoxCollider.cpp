/*
 * Builds the world box from the object's pose and scale, then the axis-aligned bounds around it.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape BoxCollider::ComposeWorldShape() const {
  const Transform& transform = GetTransform();
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  const Vector3 half = Vector3::Scale(size_, transform.LossyScale()) * 0.5f;
  shape.box = BoxShape::FromRotation(transform.TransformPoint(Center()), transform.Rotation(), half);
  Vector3 reach;
  for (std::size_t i = 0; i < 3; ++i) {
    const Vector3 axis = shape.box.axes[i];
    const float h = i == 0 ? shape.box.halfExtents.x : (i == 1 ? shape.box.halfExtents.y : shape.box.halfExtents.z);
    // Each box axis adds its absolute share to the reach: a unit cube turned 45 degrees about y
    // reaches 0.354 + 0.354 = 0.707 along x.
    reach += Vector3(std::fabs(axis.x), std::fabs(axis.y), std::fabs(axis.z)) * h;
  }
  shape.boundsMin = shape.box.center - reach;
  shape.boundsMax = shape.box.center + reach;
  return shape;
}

}  // namespace engine
