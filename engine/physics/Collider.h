#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Shapes.h"

namespace engine {

class Rigidbody;

// The world-space form of a collider for one step, with its bounding box.
struct ColliderShape {
  enum class Kind { Sphere, Capsule, Box };
  Kind kind = Kind::Sphere;
  SphereShape sphere;
  CapsuleShape capsule;
  BoxShape box;
  Vector3 boundsMin;
  Vector3 boundsMax;
};

// Base of the sphere, box and capsule colliders. An enabled collider on an active object takes
// part in each physics step's contacts and in the queries. A collider that is disabled or whose
// object is deactivated leaves its contacts without exit calls; shown again, it enters afresh.
class Collider : public Component {
 public:
  Collider(const Collider& other);
  Collider& operator=(const Collider&) = delete;
  ~Collider() override;

  void OnEnable() override;
  void OnDisable() override;

  bool IsTrigger() const { return trigger_; }
  void SetIsTrigger(bool trigger) { trigger_ = trigger; }
  // Centre in the object's own space.
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
  }

  // The body this collider belongs to: a rigid body on its object or the nearest active parent.
  // Kept from the last call while the object's hierarchy version stays.
  Rigidbody* AttachedRigidbody() const;
  // The shape in the world now. Kept from the last call while the transform's world pose and
  // the collider's own values stay.
  const ColliderShape& WorldShape() const;
  // Composes the shape afresh from the transform's world values and the collider's own.
  virtual ColliderShape ComposeWorldShape() const = 0;
  // Registration order of the current enabled period; fixes the order of contact calls.
  std::uint64_t Sequence() const { return sequence_; }

 protected:
  Collider() = default;
  // Every setter of a value the shape is made from calls this.
  void ShapeChanged() { shapeKept_ = false; }

 private:
  bool trigger_ = false;
  Vector3 center_;
  std::uint64_t sequence_ = 0;
  bool registered_ = false;
  mutable ColliderShape shape_;
  mutable std::uint64_t shapePoseVersion_ = 0;  // the transform's world pose version shape_ was made at
  mutable bool shapeKept_ = false;
  mutable Rigidbody* body_ = nullptr;
  mutable std::uint64_t bodyVersion_ = 0;  // the hierarchy version body_ was found at (0: none)
};

}  // namespace engine
