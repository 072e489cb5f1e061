/*
 * Builds the world-space sphere and its enclosing axis-aligned box from the collider's local
 * centre, its radius and the object's transform.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape SphereCollider::ComposeWorldShape() const {
  const Transform& transform = GetTransform();
  const Vector3 scale = transform.LossyScale();
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  shape.sphere.center = transform.TransformPoint(Center());
  // A sphere cannot stretch unevenly, so the largest absolute axis counts: radius 0.5 under scale
  // (1, -3, 2) becomes 1.5.
  shape.sphere.radius = radius_ * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  const Vector3 reach{shape.sphere.radius, shape.sphere.radius, shape.sphere.radius};
  shape.boundsMin = shape.sphere.center - reach;
  shape.boundsMax = shape.sphere.center + reach;
  return shape;
}

}  // namespace engine
