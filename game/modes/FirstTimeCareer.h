#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// The career screen's one-time prompts, evaluated once when the screen opens (after the ladder's
// opening): the welcome border, the rate banner at stages 5, 15, 25, 40, 50, 101 and 125, and
// the champion rewards at stages 100 and 150, once per fighter name.
class FirstTimeCareer : public engine::Component {
 public:
  void Start() override;

  engine::Ref<engine::GameObject> WelcomeBorderGO, RateBannerGO, FirstTimeChampion_100_GO, FirstTImeChampion_130_GO;
  std::int32_t RateItInt = 0;
  engine::Ref<engine::Text> GlobalGOld_Text, Gold_Reward_100_Text, Permanent_Reward_100_Text, Gold_Reward_130_Text,
      Permanent_Reward_130_Text;
};

}  // namespace game
