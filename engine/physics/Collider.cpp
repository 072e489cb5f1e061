/*
 * Registers the collider with Physics while it is enabled, and keeps its world shape and body
 * until a version number shows they are stale.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Registration and kept results are not copied; the copy registers itself in its own OnEnable.
Collider::Collider(const Collider& other) : Component(other), trigger_(other.trigger_), center_(other.center_) {}

Collider::~Collider() {
  if (registered_) Physics::RemoveCollider(*this);
}

void Collider::OnEnable() {
  if (!registered_) {
    // Each enabling gets a new sequence, so old contacts cannot match it.
    sequence_ = Physics::AddCollider(*this);
    registered_ = true;
  }
}

void Collider::OnDisable() {
  if (registered_) {
    Physics::RemoveCollider(*this);
    registered_ = false;
  }
}

const ColliderShape& Collider::WorldShape() const {
  const std::uint64_t version = GetTransform().WorldPoseVersion();
  if (!shapeKept_ || shapePoseVersion_ != version) {
    shape_ = ComposeWorldShape();
    shapePoseVersion_ = version;
    shapeKept_ = true;
  }
  return shape_;
}

Rigidbody* Collider::AttachedRigidbody() const {
  const std::uint64_t version = GetGameObject().HierarchyVersion();
  // Version 0 marks "none" in bodyVersion_, so nothing is kept for it.
  if (version == 0) return GetComponentInParent<Rigidbody>();
  if (bodyVersion_ != version) {
    body_ = GetComponentInParent<Rigidbody>();
    bodyVersion_ = version;
  }
  return body_;
}

}  // namespace engine
