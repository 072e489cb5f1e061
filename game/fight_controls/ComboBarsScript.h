#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Shows and hides the HUD's combo bar.
class ComboBarsScript : public engine::Component {
 public:
  void ShowComboBtns() {
    if (ComboBarGO) ComboBarGO->SetActive(true);
  }
  void HideComboBtns() {
    if (ComboBarGO) ComboBarGO->SetActive(false);
  }

  engine::Ref<engine::GameObject> ComboBarGO;
};

}  // namespace game
