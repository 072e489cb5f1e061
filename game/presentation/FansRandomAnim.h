#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// A single spectator: at creation, and each time its timer passes `IntervallTime`, it plays one
// of "ArmWave" (1), "Yelling" (2) and "HandsUp" (3) at random.
class FansRandomAnim : public engine::Component {
 public:
  static constexpr const char* States[] = {"ArmWave", "Yelling", "HandsUp"};

  void Awake() override;
  void Update() override;

  engine::Ref<engine::Animator> FanAnimC;
  float IntervallTime = 4.0f;
  float timer = 0.0f;
  int RandomAnimtation = 0;

 private:
  void Pick();
};

}  // namespace game
