/*
 * Keeps a local pose per transform and composes the world pose from the parent chain on demand.
 * Reading a world value asks the parent for its own, stores the result and clears the matching bit
 * of stale_. Writing goes the other way: the world value is turned into a local one and
 * PoseChanged then marks the subtree, so the next read composes anew. Code that changes a local
 * field or parent_ must therefore call PoseChanged afterwards. SetParent makes its refusals before
 * it changes anything, then detaches, attaches, restores the world pose and finally refreshes the
 * engine.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Copies the local pose only. The copy starts as a root without children, with its stored world
// values marked stale, whatever the source's place in the hierarchy.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() = default;

// Has no early return, unlike MarkSubtreeStale: a root never clears its own bits, so they would
// read as all stale while its children still hold stored values.
void Transform::PoseChanged() {
  stale_ = kAllStale;
  ++worldPoseVersion_;
  for (Transform* child : children_) child->MarkSubtreeStale();
}

void Transform::MarkSubtreeStale() {
  // Below a transform whose world values are all stale, every one is stale: none was read since
  // it was marked, so nothing made from them since needs a new version.
  if (stale_ == kAllStale) return;
  stale_ = kAllStale;
  ++worldPoseVersion_;
  for (Transform* child : children_) child->MarkSubtreeStale();
}

Vector3 Transform::Position() const {
  if (parent_ == nullptr) return localPosition_;
  if ((stale_ & kPositionStale) == 0) return worldPosition_;
  // TransformPoint reads the parent's position, rotation and scale, so all three are stored there
  // before this bit is cleared. The early stop in MarkSubtreeStale relies on that.
  worldPosition_ = parent_->TransformPoint(localPosition_);
  stale_ &= static_cast<std::uint8_t>(~kPositionStale);
  return worldPosition_;
}

void Transform::SetPosition(Vector3 position) {
  // The local position depends on the parent alone. Under an unrotated parent at x = 10 with scale
  // 2, world x = 14 is stored as (14 - 10) / 2 = 2.
  localPosition_ = parent_ == nullptr ? position : parent_->InverseTransformPoint(position);
  PoseChanged();
}

Quaternion Transform::Rotation() const {
  if (parent_ == nullptr) return localRotation_;
  if ((stale_ & kRotationStale) == 0) return worldRotation_;
  worldRotation_ = parent_->Rotation() * localRotation_;
  stale_ &= static_cast<std::uint8_t>(~kRotationStale);
  return worldRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
  rotation = rotation.Normalized();
  // Since world = parent * local, the parent's inverse goes on the left; quaternion products do
  // not commute.
  localRotation_ = parent_ == nullptr ? rotation : Quaternion::Inverse(parent_->Rotation()) * rotation;
  PoseChanged();
}

// Either order gives the same pose, as both setters work from the parent's values and not from
// this transform's own.
void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
  if (parent_ == nullptr) return localScale_;
  if ((stale_ & kScaleStale) == 0) return lossyScale_;
  // Multiplied per axis without regard to rotation: parent (2, 1, 1) and local (3, 1, 1) give (6,
  // 1, 1) even when the child is turned.
  lossyScale_ = Vector3::Scale(parent_->LossyScale(), localScale_);
  stale_ &= static_cast<std::uint8_t>(~kScaleStale);
  return lossyScale_;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
  // Scale first, then rotation, then position; InverseTransformPoint undoes them in the reverse
  // order. Position (1, 0, 0) with scale 2 and no rotation maps (3, 0, 0) to (7, 0, 0).
  Vector3 p = Rotation() * Vector3::Scale(LossyScale(), localPoint);
  return Position() + p;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
  Vector3 local = Quaternion::Inverse(Rotation()) * (worldPoint - Position());
  Vector3 scale = LossyScale();
  // An axis scaled to 0 has lost its coordinate, so 0 is returned for it instead of an infinity or
  // NaN.
  auto safe = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
  return {safe(local.x, scale.x), safe(local.y, scale.y), safe(local.z, scale.z)};
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
  // The direction is rotated but not scaled, so a Self move covers the given distance in world
  // units.
  if (relativeTo == Space::Self) translation = TransformDirection(translation);
  SetPosition(Position() + translation);
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
  Quaternion delta = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes, so the parent is not needed.
    // Normalizing stops rounding errors from building up over repeated turns.
    localRotation_ = (localRotation_ * delta).Normalized();
    PoseChanged();
  } else {
    // Multiplying on the left turns about the world axes, which takes the world rotation.
    SetRotation(delta * Rotation());
  }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
  if (relativeTo == Space::Self) {
    localRotation_ = (localRotation_ * Quaternion::AngleAxis(degrees, axis)).Normalized();
    PoseChanged();
  } else {
    SetRotation(Quaternion::AngleAxis(degrees, axis) * Rotation());
  }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion q = Quaternion::AngleAxis(degrees, axis);
  // The offset from the point is turned by q, and the same q then turns the object, so it keeps
  // the same side towards the point.
  SetPosition(point + q * (Position() - point));
  SetRotation(q * Rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
  Vector3 direction = worldPosition - Position();
  // Closer than about 1e-6 units there is no usable direction, and the rotation stays as it is.
  if (direction.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, Vector3 worldUp) {
  LookAt(target.Position(), worldUp);
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return t;
}

std::string Transform::HierarchyPath() const {
  std::string path = GetGameObject().Name();
  for (const Transform* t = parent_; t != nullptr; t = t->parent_) path = t->GetGameObject().Name() + "/" + path;
  return path;
}

// The walk starts at this transform, so it counts as a child of itself. SetParent relies on this
// to refuse an object as its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::DetachFromParent() {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // Cleared before the notifications below, so they already see a root. Local values are untouched
  // here, which means the world pose may jump; SetParent restores it if asked.
  parent_ = nullptr;
  GetGameObject().HierarchyChanged();
  PoseChanged();
  GetGameObject().RefreshActiveInHierarchy();
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  // Once an object's destruction has begun it goes with the hierarchy it had, and takes no one
  // along (a moved-out child would live on without its calls, a moved-in one die without them).
  if (IsDestroying()) {
    Log::Error("SetParent: \"{0}\" is being destroyed and cannot move", Name());
    return;
  }
  if (parent != nullptr && parent->IsDestroying()) {
    Log::Error("SetParent: \"{0}\" cannot become a child of \"{1}\", which is being destroyed", Name(), parent->Name());
    return;
  }
  if (parent != nullptr) {
    if (parent->IsChildOf(*this)) {
      Log::Error("SetParent: \"{0}\" cannot become a child of its own descendant \"{1}\"", Name(), parent->Name());
      return;
    }
    if (parent->GetGameObject().IsTemplate() != GetGameObject().IsTemplate()) {
      Log::Error("SetParent: \"{0}\" and \"{1}\" are not both templates or both scene objects", Name(), parent->Name());
      return;
    }
  }
  // Read before detaching, because afterwards the same getters would compose from a different
  // parent.
  Vector3 worldPosition = Position();
  Quaternion worldRotation = Rotation();
  Vector3 worldScale = LossyScale();
  DetachFromParent();
  if (parent != nullptr) {
    parent_ = parent;
    parent->children_.push_back(this);
    GetGameObject().HierarchyChanged();
    PoseChanged();
    GetGameObject().RefreshActiveInHierarchy();
  }
  if (keepWorld) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    Vector3 parentScale = parent_ == nullptr ? Vector3::One() : parent_->LossyScale();
    auto safe = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    // Divides the parent's scale out again: world 6 under a parent of 2 becomes local 3. With a
    // parent scale of 0 the old size cannot be kept and the axis becomes 0.
    localScale_ = {safe(worldScale.x, parentScale.x), safe(worldScale.y, parentScale.y),
                   safe(worldScale.z, parentScale.z)};
    PoseChanged();
  }
  GameObject& object = GetGameObject();
  if (!object.IsTemplate() && Engine::HasCurrent()) {
    // A child takes the scene of its new parent; an object moved to the root keeps the index it
    // had.
    if (parent_ != nullptr) object.sceneIndex_ = parent_->GetGameObject().sceneIndex_;
    Engine::Current().RefreshSubtree(object);
  }
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // The index counts places after the removal. With A, B, C, moving A to 1 gives B, A, C, and an
  // index of 3 or more is held at 2, the end.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_ != nullptr) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Walks one name per step and takes the first living child that matches, without going back. If
// two children are called "A", the path "A/B" searches only the first.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (const Transform* child : current->children_) {
      if (!child->GetGameObject().dead_ && child->GetGameObject().Name() == part) {
        next = child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
  }
  // An empty path has moved nowhere and yields null rather than this transform.
  return current == this ? nullptr : const_cast<Transform*>(current);
}

}  // namespace engine
