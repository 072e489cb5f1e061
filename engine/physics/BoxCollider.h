#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of Size() around Center(), turned and scaled with the object.
class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  BoxCollider(const BoxCollider&) = default;

  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
  }

  ColliderShape ComposeWorldShape() const override;

 private:
  Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
