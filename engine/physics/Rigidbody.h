#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

// Axes a body may not move along or turn about; combine with |.
enum class RigidbodyConstraints : std::uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
  FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
  FreezeAll = ((1u << 1) | (1u << 2) | (1u << 3)) | ((1u << 4) | (1u << 5) | (1u << 6)),
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) == static_cast<std::uint32_t>(flag);
}

// A body that the physics step moves: velocity, gravity, frozen axes. A kinematic body is moved
// only by its transform. Colliders on the object and its children belong to the body: they
// never touch each other, and their contacts also reach the body's object.
class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);
  Rigidbody& operator=(const Rigidbody&) = delete;
  ~Rigidbody() override;

  void OnEnable() override;
  void OnDisable() override;

  bool IsKinematic() const { return kinematic_; }
  void SetIsKinematic(bool kinematic);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity) { useGravity_ = useGravity; }
  RigidbodyConstraints Constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);
  Vector3 Velocity() const { return velocity_; }
  void SetVelocity(Vector3 velocity);
  Vector3 AngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(Vector3 angularVelocity);
  float Mass() const { return mass_; }
  void SetMass(float mass) { mass_ = mass > 0.0f ? mass : mass_; }
  // A velocity change of force / mass × step, applied at the next step.
  void AddForce(Vector3 force);

  // One physics step of `step` seconds: gravity, frozen axes, movement.
  void Integrate(float step, Vector3 gravity);
  // Moves the body out of what it sank into (frozen axes stay) and stops its motion into the
  // surfaces with these normals.
  void ResolveContact(Vector3 move, const std::vector<Vector3>& normals);

 private:
  Vector3 FreezeAxes(Vector3 velocity) const;

  bool kinematic_ = false;
  bool useGravity_ = true;
  bool registered_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  Vector3 velocity_;
  Vector3 angularVelocity_;
  Vector3 pendingForce_;
  float mass_ = 1.0f;
};

}  // namespace engine
