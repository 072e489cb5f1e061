/*
 * Gives a scene object its built-in transform, keeps its component list and cached active state,
 * and answers lookups by name, path and tag. Changes to a name or tag are passed on to the owning
 * engine's index, and the static lookups read the current engine's index instead of walking the
 * scene. Templates stay out of this bookkeeping: they are not indexed, do not move the hierarchy
 * version and do not report new components. An active change first settles the cached flags of the
 * subtree, then lets the engine react to them.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/internal/ObjectIndex.h"

namespace engine {

// The transform is wired by hand rather than through AttachComponent, so no engine is told of it.
// It takes the first slot of components_, which owns it; transform_ is only a shortcut.
GameObject::GameObject(Key, std::string name, bool isTemplate) : name_(std::move(name)), template_(isTemplate) {
  auto transform = std::make_unique<Transform>();
  transform_ = transform.get();
  transform->gameObject_ = this;
  transform->type_ = &ComponentType::Of<Transform>();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
  return Engine::Current().NewObject(std::move(name), false);
}

void GameObject::SetName(std::string name) {
  if (name == name_) return;
  // name_ already holds the new name when the index is called, so the old one has to be passed
  // along.
  std::string old = std::exchange(name_, std::move(name));
  if (!template_ && engine_ != nullptr) engine_->index_->Rename(*this, old);
}

void GameObject::SetTag(std::string tag) {
  if (tag == tag_) return;
  std::string old = std::exchange(tag_, std::move(tag));
  if (!template_ && engine_ != nullptr) engine_->index_->Retag(*this, old);
}

const GameObject* GameObject::ParentObject() const {
  return transform_->Parent() == nullptr ? nullptr : &transform_->Parent()->GetGameObject();
}

// An engine's counter starts at 1, so 0 marks an object that has no version to compare. Attaching
// a component moves the counter as well as active changes.
std::uint64_t GameObject::HierarchyVersion() const {
  return template_ || engine_ == nullptr ? 0 : engine_->hierarchyVersion_;
}

void GameObject::HierarchyChanged() const {
  if (!template_ && engine_ != nullptr) ++engine_->hierarchyVersion_;
}

void GameObject::RefreshActiveInHierarchy() {
  const GameObject* parent = ParentObject();
  const bool active = activeSelf_ && (parent == nullptr || parent->activeInHierarchy_);
  // Stopping here relies on the children's flags already agreeing with this one. If a parent is
  // switched on while this object's own activeSelf_ is false, its flag stays false and nothing
  // below it can change.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  HierarchyChanged();
  for (Transform* child : transform_->children_) child->GetGameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  // Must follow the flag refresh, so that the engine sees the final activeInHierarchy_ values of
  // the subtree.
  if (!template_ && Engine::HasCurrent()) Engine::Current().RefreshSubtree(*this);
}

const std::string& GameObject::SceneName() const {
  return Engine::Current().SceneNameOf(sceneIndex_);
}

std::vector<Component*> GameObject::Components() const {
  std::vector<Component*> out;
  out.reserve(components_.size());
  for (const auto& component : components_) {
    if (!component->dead_) out.push_back(component.get());
  }
  return out;
}

int GameObject::SendMessage(std::string_view name, const MethodArg& arg) {
  int handled = 0;
  // Components() returns a copy of the list, so a handler that adds a component does not disturb
  // this loop, and the new component does not get this message.
  for (Component* component : Components()) handled += component->SendMessage(name, arg) ? 1 : 0;
  return handled;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, const ComponentType& type) {
  // The reference stays good after the move below, since only ownership of the heap object passes
  // to components_.
  Component& added = *component;
  added.gameObject_ = this;
  added.type_ = &type;
  ENGINE_ASSERT(engine_ == nullptr || engine_ == &Engine::Current(),
                "a component is added to an object of another engine (make that engine current first)");
  components_.push_back(std::move(component));
  HierarchyChanged();
  if (!template_) Engine::Current().OnComponentAttached(added);
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out, bool includeInactive) const {
  // Ancestors are checked once here; further down, each object's own activeSelf_ is enough,
  // because a skipped object's children are never pushed.
  if (!includeInactive && !ActiveInHierarchy()) return;
  std::vector<const Transform*> stack{transform_};
  while (!stack.empty()) {
    const Transform* t = stack.back();
    stack.pop_back();
    GameObject& object = t->GetGameObject();
    if (object.dead_) continue;
    if (!includeInactive && !object.activeSelf_) continue;
    out.push_back(&object);
    const auto& children = t->Children();
    // Pushed in reverse so that the first child is popped first: a root with children A (child A1)
    // and B yields root, A, A1, B.
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
  }
}

// "A/B/C" splits into "A" and "B/C": A must be a root, and the rest is resolved below it. A plain
// name matches at any depth. If one root lacks the path or its match is inactive, the next root of
// the same name is tried.
GameObject* GameObject::Find(std::string_view name) {
  std::string_view first = name;
  std::string_view rest;
  if (std::size_t slash = name.find('/'); slash != std::string_view::npos) {
    first = name.substr(0, slash);
    rest = name.substr(slash + 1);
  }
  const std::vector<GameObject*>* named = Engine::Current().index_->Named(first);
  if (named == nullptr) return nullptr;
  for (GameObject* object : *named) {
    if (object->dead_ || !object->activeInHierarchy_) continue;
    if (rest.empty()) return object;
    if (object->transform_->Parent() != nullptr) continue;
    Transform* found = object->transform_->Find(rest);
    if (found != nullptr && found->GetGameObject().ActiveInHierarchy()) return &found->GetGameObject();
  }
  return nullptr;
}

GameObject* GameObject::FindFirst(bool (*match)(const GameObject&, std::string_view), std::string_view key) {
  return Engine::Current().FirstObject(match, key);
}

bool GameObject::PathEndsWith(std::string_view path) const {
  // Compares from the end, name by name, as the path "Root/.../Name" would read.
  std::string_view rest = path;
  for (const GameObject* object = this; object != nullptr; object = object->ParentObject()) {
    const std::string_view name = object->name_;
    // The rest fits within this name, so this object decides. For "B/C", a name "A/B/C" matches
    // because a "/" precedes the matched part, while "C" against "ABC" fails.
    if (rest.size() <= name.size()) {
      if (name.substr(name.size() - rest.size()) != rest) return false;
      return rest.size() == name.size() || name[name.size() - rest.size() - 1] == '/';
    }
    if (rest.substr(rest.size() - name.size()) != name || rest[rest.size() - name.size() - 1] != '/') return false;
    // Drops the matched name and its slash: "B/C" on an object C leaves "B" for the parent to
    // match.
    rest.remove_suffix(name.size() + 1);
  }
  return false;
}

GameObject* GameObject::FindByPathEnd(std::string_view path) {
  // Only an object named as the path's last part, or one with a "/" in its name, can end it.
  const ObjectIndex& index = *Engine::Current().index_;
  const std::size_t slash = path.rfind('/');
  const std::vector<GameObject*>* named = index.Named(slash == std::string_view::npos ? path : path.substr(slash + 1));
  const std::vector<GameObject*>& slashed = index.NamesWithSlash();
  static const std::vector<GameObject*> none;
  const std::vector<GameObject*>& plain = named != nullptr ? *named : none;
  auto a = plain.begin();
  auto b = slashed.begin();
  // A merge of two sorted lists: sequences 3 and 7 in one and 5 in the other are tried as 3, 5, 7,
  // so the earliest created match wins.
  while (a != plain.end() || b != slashed.end()) {
    // The two lists hold different objects, each in creation order: take the earlier first.
    GameObject* object = b == slashed.end() || (a != plain.end() && (*a)->sequence_ < (*b)->sequence_) ? *a++ : *b++;
    if (!object->dead_ && object->activeInHierarchy_ && object->PathEndsWith(path)) return object;
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  // A null list means the index has nothing under this tag; dead or inactive entries are passed
  // over.
  if (const std::vector<GameObject*>* tagged = Engine::Current().index_->Tagged(tag)) {
    for (GameObject* object : *tagged) {
      if (!object->dead_ && object->activeInHierarchy_) return object;
    }
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  if (const std::vector<GameObject*>* tagged = Engine::Current().index_->Tagged(tag)) {
    for (GameObject* object : *tagged) {
      if (!object->dead_ && object->activeInHierarchy_) out.push_back(object);
    }
  }
  return out;
}

}  // namespace engine
