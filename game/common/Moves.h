#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace game {

// The move record on every move template under "MovesPrefab" and "GroundPrefabs". Data only.
class Moves : public engine::Component {
 public:
  std::string Name;
  float BaseDamage = 0.0f;
  float EnergyCost = 0.0f;
  float staminaDrain = 0.0f;
  float KnockoutValue = 0.0f;
  std::int32_t Attack_Int = 0;
  bool IllegalMove = false;
  bool PunchBool = false;
  bool KickBool = false;
  bool ClinchBool = false;
  bool SubmissionBool = false;
  bool GroundPunchesBool = false;
  bool TakeDownBool = false;
  bool ComboBool = false;
};

}  // namespace game
