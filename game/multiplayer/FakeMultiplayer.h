#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

// The opponent search's delay: waits a drawn 1 to 10 s, shows that an opponent was found, and
// 3 s later enables the opponent creator on the same object.
class FakeMultiplayer : public engine::Component {
 public:
  static constexpr float MinDelay = 1.0f;
  static constexpr float MaxDelay = 10.0f;
  static constexpr float FoundSeconds = 3.0f;

  void Start() override;
  engine::Routine Search();

  engine::Ref<engine::GameObject> opponentFoundText;
  float GetTime = 0.0f;
};

}  // namespace game
