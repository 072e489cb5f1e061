#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of an object relative to its parent, and the ordered children.
// World values are composed from the parents when read, and kept until a pose or parent above
// (or of) this transform changes.
class Transform final : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other);
  Transform& operator=(const Transform&) = delete;
  ~Transform() override;

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    PoseChanged();
  }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation) {
    localRotation_ = rotation.Normalized();
    PoseChanged();
  }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    PoseChanged();
  }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) {
    localRotation_ = Quaternion::Euler(degrees);
    PoseChanged();
  }

  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);
  // Product of the scales up the hierarchy.
  Vector3 LossyScale() const;

  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }

  Vector3 TransformPoint(Vector3 localPoint) const;
  Vector3 InverseTransformPoint(Vector3 worldPoint) const;
  Vector3 TransformDirection(Vector3 localDirection) const { return Rotation() * localDirection; }
  Vector3 InverseTransformDirection(Vector3 worldDirection) const {
    return Quaternion::Inverse(Rotation()) * worldDirection;
  }

  void Translate(Vector3 translation, Space relativeTo = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::Up());
  void LookAt(const Transform& target, Vector3 worldUp = Vector3::Up());

  // Moves on whenever the world pose may have changed (a pose or parent of this transform or
  // above it changed): a value made from the world pose is still good while this stays.
  std::uint64_t WorldPoseVersion() const { return worldPoseVersion_; }

  Transform* Parent() const { return parent_; }
  // Moves under a new parent (null: to the root). keepWorld keeps the world pose; otherwise the
  // local values stay. A parent inside this object's own subtree is refused.
  void SetParent(Transform* parent, bool keepWorld = true);
  Transform* Root();
  // The object names from the root down to this one, joined by "/".
  std::string HierarchyPath() const;
  bool IsChildOf(const Transform& ancestor) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Null for an index out of range.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A direct child by name, or a path "A/B" of names below this transform (inactive included).
  Transform* Find(std::string_view path) const;

 private:
  friend class Engine;
  friend class GameObject;
  void DetachFromParent();
  // A change of this transform's local pose or parent drops the world values kept by it and by
  // its subtree (they are composed again, the same way, on the next read).
  void PoseChanged();
  void MarkSubtreeStale();

  // Which world values are not kept (must be composed on the next read).
  enum Stale : std::uint8_t { kPositionStale = 1, kRotationStale = 2, kScaleStale = 4, kAllStale = 7 };

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Vector3 worldPosition_;
  mutable Quaternion worldRotation_;
  mutable Vector3 lossyScale_;
  // A world value is kept only while the parent's values it was composed from are kept: below a
  // transform whose values are all stale, every value is stale too (the walk that marks a
  // subtree stops there). A root's bits are not read: its world values are its local ones.
  mutable std::uint8_t stale_ = kAllStale;
  std::uint64_t worldPoseVersion_ = 0;
};

}  // namespace engine
