#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/MethodTable.h"

namespace engine {

class Component;

std::string DemangleTypeName(const char* mangled);
void WarnNotCopyable(const std::string& typeName);

// What the engine knows about one component class: its name, how to copy it, which frame calls
// it overrides, and its execution order (lower runs first; equal orders run in creation order).
struct ComponentType {
  std::string name;
  std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
  bool hasFixedUpdate = true;
  bool hasUpdate = true;
  bool hasLateUpdate = true;
  int executionOrder = 0;
  MethodTable methods;

  template <class T>
  static ComponentType& Of();
};

namespace componenttype {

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
    t.name = DemangleTypeName(typeid(T).name());
    t.clone = &componenttype::Clone<T>;
    t.hasFixedUpdate = !componenttype::NotOverriddenFixedUpdate<T>;
    t.hasUpdate = !componenttype::NotOverriddenUpdate<T>;
    t.hasLateUpdate = !componenttype::NotOverriddenLateUpdate<T>;
    if constexpr (requires(MethodTable & table) { T::RegisterMethods(table); }) T::RegisterMethods(t.methods);
    return t;
  }();
  return type;
}

}  // namespace engine
