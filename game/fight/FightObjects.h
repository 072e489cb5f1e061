#pragma once

// Null-safe switches the fight director's and the damage component's files share.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game::fight_objects {

// Shows or hides an object; a missing one is left alone (a Ref converts to the pointer).
inline void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

// Switches a component on or off; a missing one is left alone.
inline void Enable(engine::Component* component, bool enabled) {
  if (component != nullptr) component->SetEnabled(enabled);
}

}  // namespace game::fight_objects
