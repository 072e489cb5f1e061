#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;

// The reference fields a scene must set, declared per component type, and the check of the
// loaded scenes against them. Knows no game: each component type declares its own fields.
class RequiredReferences {
 public:
  // One unset required reference: the object's path from its root, the component and the field.
  struct Missing {
    std::string objectPath;
    std::string component;
    std::string field;
  };

  // Declares a field of T that a scene must set: a Ref (set when it names a live object) or a
  // list of Refs (set when it holds at least one entry and every entry names a live object).
  template <class T, class U>
  static void Require(const char* field, Ref<U> T::*member) {
    Add(typeid(T), field, [member](const Component& c) { return (static_cast<const T&>(c).*member).Get() != nullptr; });
  }
  template <class T, class U>
  static void Require(const char* field, std::vector<Ref<U>> T::*member) {
    Add(typeid(T), field, [member](const Component& c) {
      const std::vector<Ref<U>>& list = static_cast<const T&>(c).*member;
      if (list.empty()) return false;
      for (const Ref<U>& entry : list) {
        if (entry.Get() == nullptr) return false;
      }
      return true;
    });
  }

  // Every unset required reference on the objects of the loaded scenes (inactive ones too;
  // templates are left out), in object order.
  static std::vector<Missing> Check();
  // From now on, each scene load in a development build logs every unset required reference.
  static void LogAfterEachLoad();

 private:
  static void Add(std::type_index type, const char* field, std::function<bool(const Component&)> isSet);
};

}  // namespace engine
