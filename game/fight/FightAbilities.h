#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class AICombat;
class AIMovement;
class Controller;
class CornerMiniGame;
class FighterStats;
class HealthScript;
class InputScript;
class TouchScript;

// One fighter's special abilities in the fight: at the fight's start it takes the fighter
// record's flags (the career's stored picks first, for the one career that earns them) and
// writes each owned ability into the fight components where it takes effect.
class SpecialAbillities : public engine::Component {
 public:
  static constexpr int Count = 19;

  void Start() override;

  // The flags of the set-up's record of this side, or nothing when the set-up made none.
  void TakeRecordFlags();
  // Writes the owned abilities into the fight components, in table order.
  void ApplyAbilities();
  // The flag of index 0..18, in table order (the order of FighterStats::AbilityFlagNames).
  bool& Flag(int index);
  // What an owned ability does, as the player reads it on the perk's card.
  static const std::array<const char*, Count>& Effects();

  bool AIBool = false;
  bool ExtraBlock_Bool = false;
  bool ExtraTimeBlock_Bool = false;
  bool ExtraTimeDodge_Bool = false;
  bool ExtraTimeOnClinch_Bool = false;
  bool ExtraRegenClinch_Bool = false;
  bool ClinchOnCriticalEvent_Bool = false;
  bool CriticalStartWithBlock_Bool = false;
  bool StaminaBoost_On_CriticalEvent_Bool = false;
  bool StaminaBoostOnCombo_Bool = false;
  bool Rage_When_You_are_inCritical_Bool = false;
  bool Rage_When_You_Cause_Critcial_Bool = false;
  bool ExtraTimeCriticalEventBool = false;
  bool ComboBoost_Gives_More_Damage = false;
  bool BigStepBackward_Bool = false;
  bool ReducedStaminaCoost_Bool = false;
  bool SpecialPunchesHaveChanceToCauseCuts_Bool = false;
  bool Hits_25_InRow_GivesStaminaBoost = false;
  bool Hits_30_InRow_Gives_SpecialPunch = false;
  bool Hits_30_Gives_extra_Combo = false;
  engine::Ref<InputScript> MyInputScript;
  engine::Ref<HealthScript> My_HealthScript;
  engine::Ref<Controller> My_Controller;
  engine::Ref<CornerMiniGame> My_Corner_Minigame;
  engine::Ref<TouchScript> My_TouchScript;
  engine::Ref<InputScript> Other_InputScript;
  engine::Ref<HealthScript> Other_HealthScript;
  engine::Ref<AIMovement> Ai_Movment_Script;
  engine::Ref<AICombat> AI_Combat_Script;
};

}  // namespace game
