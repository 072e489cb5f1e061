#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/MethodTable.h"

namespace engine {

class Collider;
class Component;

// Declares, in a component class, the component types it needs on its object:
// `using RequiredComponents = engine::RequireComponents<Rigidbody, Collider>;` (up to three). A
// derived class that declares none inherits its base's.
template <class... Ts>
struct RequireComponents {
  static_assert(sizeof...(Ts) <= 3, "a component requires at most three component types");
};

std::string DemangleTypeName(const char* mangled);
// Whether the class is declared in the engine's namespace.
bool InEngineNamespace(const char* mangled);
void WarnNotCopyable(const std::string& typeName);
// The next component type id: 1, 2, ... in the order the classes are first used.
std::uint32_t NextComponentTypeId();

// What the engine knows about one component class: its name, how to copy it, which frame calls
// it overrides, and its execution order (lower runs first; equal orders run in creation order).
struct ComponentType {
  std::uint32_t id = 0;  // small and dense, so that look-ups by type can index tables with it
  std::string name;
  std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
  bool hasFixedUpdate = true;
  bool hasUpdate = true;
  bool hasLateUpdate = true;
  int executionOrder = 0;
  // Bit k set: the class overrides the contact call of ContactKind k (trigger enter, stay, exit,
  // then collision enter, stay, exit); the others are the base's empty calls, never made.
  std::uint8_t contactCalls = 0x3f;
  MethodTable methods;
  // Whether a component is an instance of a required type, one test per declared type.
  std::vector<bool (*)(const Component&)> requiredTypes;
  // A class of the engine's own (namespace engine), not of the game built on it.
  bool engineDefined = false;

  // Whether `component` is an instance of a type this class requires.
  bool Requires(const Component& component) const;

  template <class T>
  static ComponentType& Of();
};

namespace componenttype {

// Whether a component class converts to a queried class T, per component type id; found once
// for each pair (by the first component of that class asked), then read from the table.
enum class Match : std::uint8_t { Unknown, No, Yes };
template <class T>
inline std::vector<Match> matches;

// Conservative: an override that cannot be seen (private, overloaded) counts as present.
template <class T>
constexpr bool NotOverriddenFixedUpdate = requires {
  requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
};
template <class T>
constexpr bool NotOverriddenUpdate = requires {
  requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
};
template <class T>
constexpr bool NotOverriddenLateUpdate = requires {
  requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
};

template <class T>
constexpr bool NotOverriddenOnTriggerEnter = requires {
  requires std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>;
};
template <class T>
constexpr bool NotOverriddenOnTriggerStay = requires {
  requires std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>;
};
template <class T>
constexpr bool NotOverriddenOnTriggerExit = requires {
  requires std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)>;
};
template <class T>
constexpr bool NotOverriddenOnCollisionEnter = requires {
  requires std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(Collider&)>;
};
template <class T>
constexpr bool NotOverriddenOnCollisionStay = requires {
  requires std::is_same_v<decltype(&T::OnCollisionStay), void (Component::*)(Collider&)>;
};
template <class T>
constexpr bool NotOverriddenOnCollisionExit = requires {
  requires std::is_same_v<decltype(&T::OnCollisionExit), void (Component::*)(Collider&)>;
};

template <class T>
constexpr std::uint8_t ContactCalls() {
  const bool overridden[] = {!NotOverriddenOnTriggerEnter<T>,  !NotOverriddenOnTriggerStay<T>,
                             !NotOverriddenOnTriggerExit<T>,   !NotOverriddenOnCollisionEnter<T>,
                             !NotOverriddenOnCollisionStay<T>, !NotOverriddenOnCollisionExit<T>};
  std::uint8_t bits = 0;
  for (std::size_t k = 0; k < 6; ++k) bits = static_cast<std::uint8_t>(bits | (overridden[k] ? 1u << k : 0u));
  return bits;
}

template <class A>
bool IsInstance(const Component& component) {
  return dynamic_cast<const A*>(&component) != nullptr;
}

template <class... Ts>
std::vector<bool (*)(const Component&)> Tests(RequireComponents<Ts...>*) {
  return {&IsInstance<Ts>...};
}

template <class T>
std::unique_ptr<Component> Clone(const Component& original) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return std::make_unique<T>(static_cast<const T&>(original));
  } else if constexpr (std::is_default_constructible_v<T>) {
    WarnNotCopyable(ComponentType::Of<T>().name);
    return std::make_unique<T>();
  } else {
    WarnNotCopyable(ComponentType::Of<T>().name);
    return nullptr;
  }
}

}  // namespace componenttype

template <class T>
ComponentType& ComponentType::Of() {
  static ComponentType type = [] {
    ComponentType t;
    t.id = NextComponentTypeId();
    t.name = DemangleTypeName(typeid(T).name());
    t.clone = &componenttype::Clone<T>;
    t.hasFixedUpdate = !componenttype::NotOverriddenFixedUpdate<T>;
    t.hasUpdate = !componenttype::NotOverriddenUpdate<T>;
    t.hasLateUpdate = !componenttype::NotOverriddenLateUpdate<T>;
    t.contactCalls = componenttype::ContactCalls<T>();
    if constexpr (requires(MethodTable & table) { T::RegisterMethods(table); }) T::RegisterMethods(t.methods);
    if constexpr (requires { typename T::RequiredComponents; }) {
      t.requiredTypes = componenttype::Tests(static_cast<typename T::RequiredComponents*>(nullptr));
    }
    t.engineDefined = InEngineNamespace(typeid(T).name());
    return t;
  }();
  return type;
}

}  // namespace engine
