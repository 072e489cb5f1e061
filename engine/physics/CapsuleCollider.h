#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis (0 x, 1 y, 2 z) through Center(): Height() end to end,
// Radius() thick. A height below twice the radius makes it a sphere.
class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() = default;
  CapsuleCollider(const CapsuleCollider&) = default;

  float Radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius < 0.0f ? 0.0f : radius;
    ShapeChanged();
  }
  float Height() const { return height_; }
  void SetHeight(float height) {
    height_ = height < 0.0f ? 0.0f : height;
    ShapeChanged();
  }
  int Direction() const { return direction_; }
  void SetDirection(int axis) {
    direction_ = axis >= 0 && axis <= 2 ? axis : direction_;
    ShapeChanged();
  }

  ColliderShape ComposeWorldShape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
