#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Hides the tutorial's joystick-off objects and, while the joystick is on, shows the joystick.
class JoyStickShow : public engine::Component {
 public:
  void Show() {
    for (const auto& object : HideObjectsGO) {
      if (object) object->SetActive(false);
    }
    if (!Playing_Bool) return;
    for (const auto& object : ShowObjectGO) {
      if (object) object->SetActive(true);
    }
  }

  std::vector<engine::Ref<engine::GameObject>> ShowObjectGO;
  std::vector<engine::Ref<engine::GameObject>> HideObjectsGO;
  bool Playing_Bool = false;
};

}  // namespace game
