/*
 * Turns a fighter's ability flags into settings on the fight components. Start first merges the
 * fighter record's flags into this component, then ApplyAbilities copies the owned ones out to the
 * fighter's own health, input and control components, or to the opponent's health component. Flag
 * and Effects share one index order, which ties a stored flag to its member and its card text.
 * AIBool decides which record is read and whether the computer's or the player's variant of a
 * setting is written.
 */
#include "game/fight/FightAbilities.h"

#include <string>

#include "engine/core/Assert.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/FighterStats.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/fight/AbilityLoadout.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/SpawnScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/fight_controls/TouchScript.h"

namespace game {

namespace {

// The one career whose fighter earns picks.
constexpr const char* kPickingCareerFighter = "My_LW_Fighter";

}  // namespace

// The position of a text is its ability's index. ApplyAbilities pairs these texts with Flag by
// number, so an entry moved here without the same move in kFlags would announce the wrong perk.
const std::array<const char*, SpecialAbillities::Count>& SpecialAbillities::Effects() {
  static const std::array<const char*, Count> effects{
      "the guard holds one blocked blow longer",
      "the guard lasts longer",
      "the dodge lasts longer",
      "clinches last longer",
      "more health back in a clinch",
      "a chance to clinch out of a critical event",
      "the guard goes up in a critical event",
      "stamina for putting the opponent in a critical event",
      "more stamina for a completed combo",
      "rage in a critical event",
      "rage for putting the opponent in a critical event",
      "the opponent's critical events are shorter",
      "a completed combo hits harder for a while",
      "a longer step backward",
      "blows cost less stamina",
      "special punches may cut",
      "stamina every 25 landed blows",
      "a super punch every 26 landed blows",
      "a combo every 26 landed blows",
  };
  return effects;
}

// Looks the member up through a table of member pointers and returns a reference, so the same call
// serves for reading and for setting. Index 0 is ExtraBlock_Bool, index 18 is
// Hits_30_Gives_extra_Combo.
bool& SpecialAbillities::Flag(int index) {
  // In the order of FighterStats::AbilityFlagNames.
  static constexpr bool SpecialAbillities::*kFlags[Count] = {
      &SpecialAbillities::ExtraBlock_Bool,
      &SpecialAbillities::ExtraTimeBlock_Bool,
      &SpecialAbillities::ExtraTimeDodge_Bool,
      &SpecialAbillities::ExtraTimeOnClinch_Bool,
      &SpecialAbillities::ExtraRegenClinch_Bool,
      &SpecialAbillities::ClinchOnCriticalEvent_Bool,
      &SpecialAbillities::CriticalStartWithBlock_Bool,
      &SpecialAbillities::StaminaBoost_On_CriticalEvent_Bool,
      &SpecialAbillities::StaminaBoostOnCombo_Bool,
      &SpecialAbillities::Rage_When_You_are_inCritical_Bool,
      &SpecialAbillities::Rage_When_You_Cause_Critcial_Bool,
      &SpecialAbillities::ExtraTimeCriticalEventBool,
      &SpecialAbillities::ComboBoost_Gives_More_Damage,
      &SpecialAbillities::BigStepBackward_Bool,
      &SpecialAbillities::ReducedStaminaCoost_Bool,
      &SpecialAbillities::SpecialPunchesHaveChanceToCauseCuts_Bool,
      &SpecialAbillities::Hits_25_InRow_GivesStaminaBoost,
      &SpecialAbillities::Hits_30_InRow_Gives_SpecialPunch,
      &SpecialAbillities::Hits_30_Gives_extra_Combo,
  };
  ENGINE_ASSERT(index >= 0 && index < Count, "SpecialAbillities::Flag index out of range");
  return this->*kFlags[index];
}

// The order matters: ApplyAbilities reads only this component's flags, so flags taken from the
// record afterwards would have no effect on the fight.
void SpecialAbillities::Start() {
  TakeRecordFlags();
  ApplyAbilities();
}

void SpecialAbillities::TakeRecordFlags() {
  const Controller* controls = My_Controller.Get();
  // The spawn script is looked up on the controller's own object. A missing controller, spawn
  // script or record ends the method with the flags unchanged.
  const SpawnScript* spawn = controls != nullptr ? controls->GetGameObject().GetComponent<SpawnScript>() : nullptr;
  FighterStats* record = spawn == nullptr ? nullptr
                         : AIBool         ? spawn->Script_Prefab_Player2.Get()
                                          : spawn->Script_Prefab_Player1.Get();
  if (record == nullptr) return;
  // The stored picks are loaded into the record itself, so this has to come before the loop that
  // reads the record's flags. The computer's side never takes them.
  if (!AIBool && GameModeFile::Exists() && GameModeFile::Read() == "Career" &&
      Stores::Prefs().GetString("Current_Career_Fighter", "") == kPickingCareerFighter) {
    LoadSpecialAbilities::LoadSpecialAbillities(*record);
  }
  // Flags are merged with "or": one already set on this component stays set even if the record
  // lacks it.
  for (int i = 0; i < Count; ++i) Flag(i) = Flag(i) || record->AbilityFlag(i);
}

// Every target is checked for null before it is written, so a missing component loses just its own
// settings.
void SpecialAbillities::ApplyAbilities() {
  HealthScript* own = My_HealthScript.Get();
  HealthScript* other = Other_HealthScript.Get();
  InputScript* input = MyInputScript.Get();
  Controller* controls = My_Controller.Get();
  CornerMiniGame* mini = My_Corner_Minigame.Get();
  AIMovement* movement = Ai_Movment_Script.Get();
  AICombat* combat = AI_Combat_Script.Get();
  if (ExtraBlock_Bool) {
    if (own != nullptr) own->ExtraBlockInt = 1;
    if (!AIBool && controls != nullptr) controls->ExtraBlockCounter = 1;
  }
  if (ExtraTimeBlock_Bool) {
    if (AIBool) {
      // These chances are added to, not assigned, so another call would raise them by a further 10
      // points. The player's counterparts are plain assignments and can be repeated.
      if (movement != nullptr) movement->StartBlockChance += 10.0f;
      if (combat != nullptr) combat->Blockchance += 10.0f;
      if (input != nullptr) input->BlockChanceF += 10.0f;
    } else if (controls != nullptr) {
      controls->ExtraBlockTime = 0.5f;
    }
  }
  if (ExtraTimeDodge_Bool) {
    if (AIBool) {
      if (input != nullptr) input->DodgeChance += 10.0f;
    } else if (controls != nullptr) {
      controls->ExtraTimeDodgeF = 0.5f;
    }
  }
  // The corner game holds separate fields for the two sides, and AIBool selects the one to write.
  if (ExtraTimeOnClinch_Bool && mini != nullptr)
    (AIBool ? mini->ExtraClinchTimeF_player2 : mini->ExtraClinchTimeF) = 1.5f;
  if (ExtraRegenClinch_Bool && mini != nullptr)
    (AIBool ? mini->ExtraRegenClinch_Player2 : mini->ExtraRegenClinch) = 0.2f;
  if (own != nullptr) {
    if (ClinchOnCriticalEvent_Bool) own->ChanceOnClinch = true;
    if (CriticalStartWithBlock_Bool) own->OnCritStartWithBlock = true;
    if (Rage_When_You_are_inCritical_Bool) own->RageWhenYouAreInCritical = true;
  }
  if (other != nullptr) {
    // These flags go to the opponent's health component although this fighter owns the ability.
    // Setting them on the own component would hand the benefit to the wrong side.
    if (StaminaBoost_On_CriticalEvent_Bool) other->GetStaminaBoostOnCriticalEvent = true;
    if (StaminaBoostOnCombo_Bool) other->GetStaminaBoostOnCombo = true;
    if (Rage_When_You_Cause_Critcial_Bool) other->Rage_When_You_Cause_Critcial_Bool = true;
    if (ExtraTimeCriticalEventBool) other->ExtraTimeCriticalEventBool = true;
    if (ComboBoost_Gives_More_Damage) other->ComboBoost_Gives_More_Damage = true;
    // The streaks count on the opponent's side; only the player's blows on the computer count.
    if (Hits_25_InRow_GivesStaminaBoost) other->Hits_25_InRow_GivesStaminaBoost = true;
    if (Hits_30_InRow_Gives_SpecialPunch) other->Hits_30_InRow_Gives_SpecialPunch = true;
    if (Hits_30_Gives_extra_Combo) other->Hits_30_Gives_extra_Combo = true;
  }
  if (BigStepBackward_Bool) {
    if (AIBool) {
      // The computer steps back through its movement script, the player through the touch script,
      // so the flag goes to whichever one drives this side.
      if (movement != nullptr) movement->BigStepBackward_Bool = true;
    } else if (My_TouchScript) {
      My_TouchScript->BigStepBackward_Bool = true;
    }
  }
  if (ReducedStaminaCoost_Bool && input != nullptr) input->ReducedStaminaCoost_Bool = true;
  // The player's perk cards as the fight begins.
  for (int i = 0; i < Count; ++i) {
    // This goes by the flags alone: an owned perk is listed even if the component it acts on was
    // missing above.
    if (!Flag(i)) continue;
    Transcript::Current().Add(std::string("Perk: ") + (AIBool ? "the opponent" : "the player") + ", " +
                              Effects()[static_cast<std::size_t>(i)]);
  }
}

}  // namespace game
