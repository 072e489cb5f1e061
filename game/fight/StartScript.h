#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

// The fight director: intros, rounds and breaks.
class StartScript : public engine::Component {
 public:
  static inline bool BetweenTheRoundBool = false;
  void DisableInputScript() {}
  void PlayersOnStartPos() {}

  bool isBrawling = false;
  bool isSurvival = false;
  bool brawlingTimerStart = false;
  engine::Ref<engine::GameObject> Ref_AI_Brawling;
  engine::Ref<engine::GameObject> endStaff;
  void FirstStartFight() {}
  void DisableAnimations() {}
  bool MP_MatchOver = false;
  engine::Ref<engine::GameObject> MainCamera;
  bool matchCam = false;
  bool blockRef = false;
  engine::Ref<engine::GameObject> Player1;
  engine::Ref<engine::GameObject> Player2;
  bool TrainingBool = false;
  engine::Ref<engine::GameObject> Ref;
  engine::Ref<engine::GameObject> Ref_AI;
  std::string refCounting;
  engine::Ref<engine::GameObject> AIRefStartPos;
  engine::Ref<engine::GameObject> SoundsGO;
  engine::Ref<engine::GameObject> SoundGo;
  float Player1_IdleFloat = 0.0f;
  float Player2_IdleFloat = 0.0f;
};

}  // namespace game
