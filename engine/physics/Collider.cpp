#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider(const Collider& other) : Component(other), trigger_(other.trigger_), center_(other.center_) {}

Collider::~Collider() {
  if (registered_) Physics::RemoveCollider(*this);
}

void Collider::OnEnable() {
  if (!registered_) {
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

Rigidbody* Collider::AttachedRigidbody() const {
  return GetComponentInParent<Rigidbody>();
}

}  // namespace engine
