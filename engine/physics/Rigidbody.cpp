/*
 * Keeps a body's motion state and turns it into changes of its transform once per physics step.
 * Setters and AddForce only store values; Integrate then spends the gathered force, updates
 * velocity and afterwards moves and turns the transform. ResolveContact corrects position and
 * velocity once contacts are known. Both pass velocity through the frozen axes, and registration
 * follows enabling and disabling.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {

// Replaces each NaN or infinite component with zero and keeps the rest, so (NaN, 2, 3) becomes (0,
// 2, 3).
Vector3 Finite(Vector3 v) {
  return {std::isfinite(v.x) ? v.x : 0.0f, std::isfinite(v.y) ? v.y : 0.0f, std::isfinite(v.z) ? v.z : 0.0f};
}

}  // namespace

// The registered flag and the pending force are left at their defaults, so the copy registers
// itself when it is enabled.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      kinematic_(other.kinematic_),
      useGravity_(other.useGravity_),
      constraints_(other.constraints_),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_),
      mass_(other.mass_) {}

Rigidbody::~Rigidbody() {
  if (registered_) Physics::RemoveRigidbody(*this);
}

void Rigidbody::OnEnable() {
  if (!registered_) {
    Physics::AddRigidbody(*this);
    registered_ = true;
  }
}

void Rigidbody::OnDisable() {
  if (registered_) {
    Physics::RemoveRigidbody(*this);
    registered_ = false;
  }
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  kinematic_ = kinematic;
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  velocity_ = Finite(velocity);
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
  angularVelocity_ = Finite(angularVelocity);
}

void Rigidbody::AddForce(Vector3 force) {
  pendingForce_ += Finite(force);
}

Vector3 Rigidbody::FreezeAxes(Vector3 velocity) const {
  if (HasConstraint(constraints_, RigidbodyConstraints::FreezePositionX)) velocity.x = 0.0f;
  if (HasConstraint(constraints_, RigidbodyConstraints::FreezePositionY)) velocity.y = 0.0f;
  if (HasConstraint(constraints_, RigidbodyConstraints::FreezePositionZ)) velocity.z = 0.0f;
  return velocity;
}

void Rigidbody::ResolveContact(Vector3 move, const std::vector<Vector3>& normals) {
  move = Finite(FreezeAxes(move));
  Transform& transform = GetTransform();
  if (move.SqrMagnitude() > 0.0f) transform.SetPosition(transform.Position() + move);
  // Only the part of the velocity that points against a normal is removed: (0, -3, 1) against an
  // upward unit normal becomes (0, 0, 1).
  for (Vector3 normal : normals) {
    const float into = Vector3::Dot(velocity_, normal);
    if (into < 0.0f) velocity_ -= normal * into;
  }
  // Removing motion along a slanted normal can add speed on a frozen axis, so the freeze is
  // applied again.
  velocity_ = FreezeAxes(velocity_);
}

void Rigidbody::Integrate(float step, Vector3 gravity) {
  const Vector3 force = pendingForce_;
  // Cleared before the early return, so forces on a kinematic body do not pile up.
  pendingForce_ = Vector3::Zero();
  if (kinematic_ || !(step > 0.0f)) return;
  if (useGravity_) velocity_ += gravity * step;
  velocity_ += force / mass_ * step;
  velocity_ = Finite(FreezeAxes(velocity_));
  Transform& transform = GetTransform();
  // Uses the velocity just updated: from rest with gravity -10 and step 0.02, speed becomes -0.2
  // and the move is -0.004.
  if (velocity_.SqrMagnitude() > 0.0f) transform.SetPosition(transform.Position() + velocity_ * step);

  Vector3 spin = angularVelocity_;
  if (HasConstraint(constraints_, RigidbodyConstraints::FreezeRotationX)) spin.x = 0.0f;
  if (HasConstraint(constraints_, RigidbodyConstraints::FreezeRotationY)) spin.y = 0.0f;
  if (HasConstraint(constraints_, RigidbodyConstraints::FreezeRotationZ)) spin.z = 0.0f;
  angularVelocity_ = spin;
  const float radians = spin.Magnitude() * step;
  if (radians > 0.0f) {
    const Quaternion turn = Quaternion::AngleAxis(radians * Mathf::Rad2Deg, spin / spin.Magnitude());
    // The turn multiplies from the left, so the spin is about world axes.
    transform.SetRotation(turn * transform.Rotation());
  }
}

}  // namespace engine
