#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class Component;
class GameObject;
class Transform;
namespace componenttype {
enum class Match : std::uint8_t;
}

// Base of game objects and components: owns the handle slot that Ref reads.
class Object {
 public:
  virtual ~Object();

  std::uint32_t HandleSlot() const { return slot_; }
  std::uint32_t HandleGeneration() const { return generation_; }
  // True once Destroy was asked for (the object lives on until the end of the frame).
  bool IsDestroying() const { return destroying_; }

  // Destroys at the end of this frame, or after `delay` seconds of game time. A destroyed game
  // object takes its children and components with it.
  static void Destroy(Object* object, float delay = 0.0f);
  // Destroys at once (references read null immediately).
  static void DestroyImmediate(Object* object);

  // Copies a template or scene object with its whole hierarchy into the active scene. The copy
  // is named "<name>(Clone)"; references inside the copied hierarchy point into the copy.
  static GameObject* Instantiate(const GameObject* original);
  static GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation);
  static GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays = false);
  static GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent);
  // Copies the component's object and returns the copy's matching component.
  template <class T>
  static T* Instantiate(const T* component);

  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

 protected:
  Object();
  Object(const Object& other);
  Object& operator=(const Object&) { return *this; }

 private:
  friend class Engine;
  friend class RefBase;
  void ReleaseHandle();
  static Component* InstantiateCounterpart(const Component* component);
  static bool CanPlaceCopy(const GameObject* original, const Transform* parent);
  static std::vector<GameObject*> AllObjects(bool includeInactive);
  // Live scene components for which matches() holds, in creation order (only the first when
  // firstOnly); inactive objects' only when asked.
  static std::vector<Component*> ComponentsOfType(const std::vector<componenttype::Match>& known,
                                                  bool (*matches)(Component*), bool includeInactive, bool firstOnly);
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
  bool destroying_ = false;
};

}  // namespace engine
