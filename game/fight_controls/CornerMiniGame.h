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
class Image;
class Sprite;
}  // namespace engine

namespace game {

// The button-mash bar of the corner, clinch, ground and get-up struggles.
class CornerMiniGame : public engine::Component {
 public:
  void StartMiniGameGettingUpPlayer1() {}
  void StartMiniGameTackleDown() {}
  void StartStay_Clinch_Attacker(std::int32_t) {}
  void StartMiniGameDMG_Player1() {}
  void StartMiniGameDMG_Player2() {}
  void StartContinueMiniGame() {}
  void StartContinueMiniGame_Player_On_Ground() {}
  void ResetMiniBarAll() {}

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
  // The bar (it grows in height) and its full height.
  engine::Ref<engine::Image> ProgressBarImg;
  float MaxSizeF = 0.0f;
  float RegenPowerClinch_AI = 1.25f;
  bool Player1_Started_Clinch = false;
  bool ArmBarBool = false;
  bool KneeBarBool = false;
  bool GuitineBool = false;
  std::int32_t SubmissionEventInt = 0;
};

}  // namespace game
