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

// The button-mash bar of the corner, clinch, ground and get-up struggles.
class CornerMiniGame : public engine::Component {
 public:
  void StartMiniGameGettingUpPlayer1() {}

  float ArmbarDmg_P1 = 0.0f;
  float ArmbarDmg_P2 = 0.0f;
  float KneeBarDmg_P1 = 0.0f;
  float KneeBarDmg_P2 = 0.0f;
  float GuitineDmg_P1 = 0.0f;
  float GuitineDmg_P2 = 0.0f;
  bool MultiplayerBool = false;
  std::int32_t PlayerGetTackledContinue_Counter = 0;
  std::int32_t Player_On_Ground_Counter = 0;
  float AI_TackleStrength = 0.0f;
  std::int32_t I_TackledownCounter = 0;
  float ExtraClinchTimeF = 0.0f;
  float ExtraClinchTimeF_player2 = 0.0f;
  float ExtraRegenClinch = 0.0f;
  float ExtraRegenClinch_Player2 = 0.0f;
  float Player1_DMG_MiniGame = 0.0f;
  float Player2_DMG_MiniGame = 0.0f;
  bool TutorialBool = false;
};

}  // namespace game
