#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"

namespace engine {

class Engine;
class Transform;

// A named object in the scene graph: a transform, an ordered list of components, a tag, a layer
// and an active flag. Objects are owned by the Engine; hold them across frames with Ref.
class GameObject final : public Object {
 public:
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // A new active object at the origin of the active scene.
  static GameObject* Create(std::string name = "New Game Object");

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool ActiveSelf() const { return activeSelf_; }
  // Active itself and every parent active (kept up to date as flags and parents change).
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& GetTransform() const { return *transform_; }
  // A template (from Resources) sits outside every scene and never runs.
  bool IsTemplate() const { return template_; }
  // Moves on whenever an object of this one's engine gains or loses a component, changes parent
  // or turns active or inactive in the hierarchy: an answer found by walking the parents and
  // their components holds while this stays. 0 for a template or an object outside an engine.
  std::uint64_t HierarchyVersion() const;
  // Name of the scene the object belongs to ("DontDestroyOnLoad" once kept across loads).
  const std::string& SceneName() const;

  template <class T>
  T* AddComponent();
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then descendants depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object first, then its parents upward.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  // Calls the named registered method on every component that has it (taking this argument);
  // returns how many did.
  int SendMessage(std::string_view name, const MethodArg& arg = {});
  // Every live component, the transform first.
  std::vector<Component*> Components() const;

  // First active object with this name; "A/B/C" walks down from a root named "A".
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  // First active object, in creation order, for which match(object, key) holds.
  static GameObject* FindFirst(bool (*match)(const GameObject&, std::string_view), std::string_view key);
  // First active object, in creation order, whose path from its root ("Canvas/Panel/Button")
  // ends with this one at a "/" ("Panel/Button", "Button"); read from the per-name lists.
  static GameObject* FindByPathEnd(std::string_view path);
  // Whether the object's path from its root ends with this one at a "/" (or is this one).
  bool PathEndsWith(std::string_view path) const;
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Engine;
  friend class Transform;
  friend class SceneManager;
  friend class Resources;
  friend class ObjectIndex;
  struct Key {};

 public:
  GameObject(Key, std::string name, bool isTemplate);

 private:
  void AttachComponent(std::unique_ptr<Component> component, const ComponentType& type);
  void CollectSubtree(std::vector<GameObject*>& out, bool includeInactive) const;
  const GameObject* ParentObject() const;
  // Recomputes the cached active-in-hierarchy flag from the own flag and the parent's, and
  // passes a change down to the children.
  void RefreshActiveInHierarchy();
  // Moves the engine's hierarchy version on (see HierarchyVersion).
  void HierarchyChanged() const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool template_ = false;
  bool keepAcrossLoads_ = false;
  bool dead_ = false;
  int sceneIndex_ = 0;
  std::uint64_t sequence_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  Engine* engine_ = nullptr;  // the engine that made it (and owns it)
};

// The component as a T (its own class or a base of it), or null. Compares type ids: the class
// hierarchy is consulted once per pair of classes.
template <class T>
T* ComponentCast(Component* component) {
  if constexpr (std::is_same_v<T, Component>) {
    return component;
  } else {
    const std::uint32_t id = component->Type().id;
    std::vector<componenttype::Match>& table = componenttype::matches<T>;
    if (id >= table.size()) table.resize(id + 1, componenttype::Match::Unknown);
    componenttype::Match& match = table[id];
    if (match == componenttype::Match::Unknown) {
      match = dynamic_cast<T*>(component) != nullptr ? componenttype::Match::Yes : componenttype::Match::No;
    }
    if (match == componenttype::Match::No) return nullptr;
    if constexpr (requires { static_cast<T*>(component); }) {
      return static_cast<T*>(component);
    } else {
      return dynamic_cast<T*>(component);  // an interface beside Component
    }
  }
}
template <class T>
const T* ComponentCast(const Component* component) {
  return ComponentCast<T>(const_cast<Component*>(component));
}

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
  auto component = std::make_unique<T>();
  T* raw = component.get();
  AttachComponent(std::move(component), ComponentType::Of<T>());
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : components_) {
    if (component->dead_) continue;
    if (T* match = ComponentCast<T>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& component : components_) {
    if (component->dead_) continue;
    if (T* match = ComponentCast<T>(component.get())) out.push_back(match);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<GameObject*> objects;
  CollectSubtree(objects, includeInactive);
  for (GameObject* object : objects) {
    if (T* match = object->GetComponent<T>()) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<GameObject*> objects;
  CollectSubtree(objects, includeInactive);
  std::vector<T*> out;
  for (GameObject* object : objects) {
    for (T* match : object->GetComponents<T>()) out.push_back(match);
  }
  return out;
}

template <class T>
T* Object::Instantiate(const T* component) {
  return dynamic_cast<T*>(InstantiateCounterpart(component));
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
  const std::vector<Component*> found = ComponentsOfType(
      componenttype::matches<T>, [](Component* c) { return ComponentCast<T>(c) != nullptr; }, includeInactive, false);
  std::vector<T*> out;
  out.reserve(found.size());
  for (Component* c : found) out.push_back(ComponentCast<T>(c));
  return out;
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
  const std::vector<Component*> found = ComponentsOfType(
      componenttype::matches<T>, [](Component* c) { return ComponentCast<T>(c) != nullptr; }, includeInactive, true);
  return found.empty() ? nullptr : ComponentCast<T>(found.front());
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* object = this; object != nullptr; object = object->ParentObject()) {
    if (!includeInactive && !object->ActiveInHierarchy()) continue;
    if (T* match = object->GetComponent<T>()) return match;
  }
  return nullptr;
}

}  // namespace engine
