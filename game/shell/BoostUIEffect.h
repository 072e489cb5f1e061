#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Shows its effect object whenever its own object is enabled.
class BoostUIEffect : public engine::Component {
 public:
  void OnEnable() override {
    if (engine::GameObject* effect = BoostEffect.Get()) effect->SetActive(true);
  }

  engine::Ref<engine::GameObject> BoostEffect;
};

}  // namespace game
