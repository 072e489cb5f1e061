#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around Center(); the radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  SphereCollider(const SphereCollider&) = default;

  float Radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius < 0.0f ? 0.0f : radius;
    ShapeChanged();
  }

  ColliderShape ComposeWorldShape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
