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

// The computer opponent's striking and ground decisions.
class AICombat : public engine::Component {
 public:
  void ClinchFunction() {}
  void RandomBlock() {}

  bool NoEventBool = false;
  float MoreAgressivF = 0.0f;
  bool noCounterAttacks = false;
  bool notSoSmart = false;
  float Player1SpeedF = 1.0f;
  float Player2SpeedF = 1.0f;
  float Blockchance = 0.0f;
  bool MultiplayerBool = false;
  float RandomGroundF = 0.0f;
  std::int32_t neededSpecialPunches = 0;
  std::int32_t GroundFighterInt = 0;
  std::vector<std::int32_t> TakeDownList;
  float focusTime = 0.0f;
  float rageTime = 0.0f;
  std::int32_t superHitCounter = 0;
  std::int32_t superComboCounter = 0;
  bool GroundBool2 = false;
  bool NotCloseToTheEndOfTheRound = false;
  bool NoAttacksAIBool2 = false;
  float BlockTimer = 0.0f;
  std::int32_t CombatAI_Counter2 = 0;
  std::int32_t Multiplayer_Counter = 0;
  std::int32_t RandomAttack = 0;
  std::vector<std::int32_t> SpecialAttackPunches;
  std::vector<std::int32_t> SpecialAttackKicks;
  bool TutorialBool = false;

  // Used by the set-up and the director.
  static constexpr int kStages = 8;
  std::array<float, kStages> minFocusTime = {};
  std::array<float, kStages> maxFocusTime = {};
  std::array<float, kStages> minRageTime = {};
  std::array<float, kStages> maxRageTime = {};
  float beltMinFocusTime = 0.0f;
  float beltMaxFocusTime = 0.0f;
  float beltMinRageTime = 0.0f;
  float beltMaxRageTime = 0.0f;
  std::int32_t NoTMoreThenOneClinchEvent2 = 0;
  std::int32_t NO_Clinch_Counter2 = 0;
  std::int32_t NotMoreThenTwoGround = 0;
  std::int32_t notmorenow = 0;
};

}  // namespace game
