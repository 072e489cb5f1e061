#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Now and then offers the ground button.
class RandomGround : public engine::Component {
 public:
  void Update() override;

  float RandomTimer = 0.0f;
  float Interval = 0.0f;
  float RandomRangePercentage = 0.0f;
  engine::Ref<engine::GameObject> GroundBtnGO;
};

}  // namespace game
