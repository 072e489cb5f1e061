#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class AICombat;

// The round clock: counts a round down from "2:00", taps the last ten seconds, and at the last
// second starts the break (rounds 1 to 4) or the points decision (after round 5).
class RoundTimer : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  void Update() override;
  void ResetTimer();
  void SlowDownClinch();

  engine::Ref<engine::Text> RoundTimerText;
  engine::Ref<engine::Text> RoundsText;
  engine::Ref<engine::GameObject> GameLogicGO;
  float SpeedTime = 2.0f;
  float timer = 0.0f;
  std::int32_t TimeInt = 2;
  std::int32_t RoundsInt1 = 1;
  engine::Ref<engine::GameObject> SoundsGO;
  bool PlaySoundOnce = false;
  engine::Ref<AICombat> aiscript;
  std::int32_t oldtime = 0;
  float slowdownspeed = 1.0f;
  bool StopTimer = false;
};

}  // namespace game
