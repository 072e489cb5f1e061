#pragma once

// The helpers shared by the files of HealthScript.

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"

namespace game::health_script {

inline std::string Whole(float value) {
  return std::to_string(static_cast<long long>(std::llround(value)));
}

inline void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) {
    object->SetActive(shown);
  }
}

inline void Enable(engine::Component* component, bool enabled) {
  if (component != nullptr) {
    component->SetEnabled(enabled);
  }
}

}  // namespace game::health_script
