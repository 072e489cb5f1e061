#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// Sends an event to the handlers on an object, or to the nearest object up the hierarchy that
// has one. Only enabled handlers on active objects take events; each call is fault-guarded.
class ExecuteEvents {
 public:
  template <class Handler>
  static bool CanHandle(const GameObject& object) {
    if (!object.ActiveInHierarchy()) {
      return false;
    }
    for (Component* c : object.Components()) {
      if (ComponentCast<Handler>(c) != nullptr && c->IsActiveAndEnabled()) {
        return true;
      }
    }
    return false;
  }

  template <class Handler, class Fn>
  static bool Execute(GameObject* target, Fn&& fn) {
    if (target == nullptr || !target->ActiveInHierarchy()) {
      return false;
    }
    bool handled = false;
    for (Component* c : target->Components()) {
      auto* handler = ComponentCast<Handler>(c);
      if (handler == nullptr || !c->IsActiveAndEnabled()) {
        continue;
      }
      Engine::Guard(*c, "event", [&] { fn(*handler); });
      handled = true;
    }
    return handled;
  }

  template <class Handler>
  static GameObject* GetEventHandler(GameObject* start) {
    for (Transform* t = start != nullptr ? &start->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
      if (CanHandle<Handler>(t->GetGameObject())) {
        return &t->GetGameObject();
      }
    }
    return nullptr;
  }

  template <class Handler, class Fn>
  static GameObject* ExecuteHierarchy(GameObject* start, Fn&& fn) {
    GameObject* target = GetEventHandler<Handler>(start);
    if (target != nullptr) {
      Execute<Handler>(target, fn);
    }
    return target;
  }
};

}  // namespace engine
