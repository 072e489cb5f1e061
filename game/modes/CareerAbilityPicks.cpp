/*
 * Unlocks a career fighter's ability tiers by stage and keeps one pick per tier in the global
 * preferences. CheckIfYourFighter works out the reached tiers from the saved stage, enables their
 * buttons, then calls LoadSpecialAbillities to bring the stored picks back into the flags and
 * images. ClickOnSpecialAbility changes a pick later and writes it straight to the preferences.
 * Flags, keys and buttons share one numbering, so a pick's index alone gives its tier and place.
 */
#include "game/modes/CareerAbilityPicks.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/modes/CareerStageSwiping.h"

namespace game {

namespace {

constexpr const char* kAbilityFighter = "My_LW_Fighter";

}  // namespace

const std::array<const char*, 19>& CareerSpecialAbillities::Keys() {
  // The order is part of the stored meaning: entry i belongs to tier i / 3 at position i % 3, so
  // moving a key would attach a saved pick to another button. Index 18 lies outside the six tiers,
  // so ClickOnSpecialAbility does not write it.
  static const std::array<const char*, 19> keys{"ExtraTimeBlock_Bool",
                                                "StaminaBoostOnCombo_Bool",
                                                "ReducedStaminaCoost_Bool",
                                                "ExtraTimeOnClinch_Bool",
                                                "ComboBoost_Gives_More_Damage",
                                                "Hits_25_InRow_GivesStaminaBoost",
                                                "ExtraTimeDodge_Bool",
                                                "Rage_When_You_are_inCritical_Bool",
                                                "SpecialPunchesHaveChanceToCauseCuts_Bool",
                                                "ExtraRegenClinch_Bool",
                                                "Rage_When_You_Cause_Critcial_Bool",
                                                "Hits_30_InRow_Gives_SpecialPunch",
                                                "CriticalStartWithBlock_Bool",
                                                "StaminaBoost_On_CriticalEvent_Bool",
                                                "Hits_30_Gives_extra_Combo",
                                                "ExtraBlock_Bool",
                                                "ExtraTimeCriticalEventBool",
                                                "BigStepBackward_Bool",
                                                "ClinchOnCriticalEvent_Bool"};
  return keys;
}

void CareerSpecialAbillities::RegisterMethods(engine::MethodTable& table) {
  table.Add("CheckIfYourFighter", &CareerSpecialAbillities::CheckIfYourFighter);
  table.Add("ClickOnSpecialAbility", &CareerSpecialAbillities::ClickOnSpecialAbility);
  table.Add("LoadSpecialAbillities", &CareerSpecialAbillities::LoadSpecialAbillities);
}

void CareerSpecialAbillities::CheckIfYourFighter() {
  if (Stores::Prefs().GetString("Current_Career_Fighter", "") != kAbilityFighter) return;
  const std::string stage = CareerStageSwiping::CareerFile(kAbilityFighter) + "?tag=CareerStage";
  // A stage that is missing or cannot be read leaves the counter at its earlier value.
  if (Stores::Saves().Exists(stage)) CurrentStageCounter = Stores::Saves().LoadInt(stage).ValueOr(CurrentStageCounter);
  StageInt = CurrentStageCounter / 10;
  auto& prefs = Stores::Prefs();
  for (std::int32_t k = 1; k <= Tiers; ++k) {
    const std::string key = "FirstTimeSpecialAbillity" + std::to_string(k);
    // Stage 37 lies in 30 to 39, so just tier 3's notice can appear, and a tier whose ten stages
    // were jumped over gets none. The key is set even when no notice object is assigned.
    if (prefs.GetInt(key, 0) != 0 || CurrentStageCounter < 10 * k || CurrentStageCounter > 10 * k + 9) continue;
    if (engine::GameObject* notice = (k == 1 ? ShowFirstTimeBorder : ShowNewCarrerStageBorder).Get()) {
      notice->SetActive(true);
    }
    prefs.SetInt(key, 1);
  }
  // Stage 37 gives StageInt 3 and enables tiers 1 to 3. The bound on Tiers keeps stages of 70 and
  // above inside the six-entry array.
  for (std::int32_t k = 1; k <= Tiers && k <= StageInt; ++k) {
    for (const auto& button : Stage[static_cast<std::size_t>(k - 1)]) {
      if (auto* b = button ? button->GetComponent<engine::Button>() : nullptr) b->SetInteractable(true);
    }
  }
  LoadSpecialAbillities();
}

void CareerSpecialAbillities::ShowPick(std::int32_t tier, std::int32_t position) {
  const auto& buttons = Stage[static_cast<std::size_t>(tier)];
  const engine::GameObject* button =
      static_cast<std::size_t>(position) < buttons.size() ? buttons[static_cast<std::size_t>(position)].Get() : nullptr;
  const auto* image = button != nullptr ? button->GetComponent<engine::Image>() : nullptr;
  if (engine::Image* picked = Stage_Abillity[static_cast<std::size_t>(tier)].Get()) {
    // A missing button or image clears the picked sprite instead of leaving the previous pick on
    // show.
    picked->SetSprite(image != nullptr ? image->GetSprite() : nullptr);
  }
}

void CareerSpecialAbillities::ClickOnSpecialAbility(std::int32_t SpecialAbilityInt) {
  if (SpecialAbilityInt < 1 || SpecialAbilityInt > Tiers * PicksPerTier) {
    engine::Log::Info("Incorrect intelligence level.");
    return;
  }
  // Pick 8 becomes index 7: tier 7 / 3 = 2 and position 7 % 3 = 1, both counted from 0.
  const std::int32_t tier = (SpecialAbilityInt - 1) / PicksPerTier;
  const std::int32_t position = (SpecialAbilityInt - 1) % PicksPerTier;
  ShowPick(tier, position);
  Transcript::Current().Add("Career ability: tier " + std::to_string(tier + 1) + " pick " +
                            Keys()[static_cast<std::size_t>(SpecialAbilityInt - 1)]);
  // Rewriting all three keys of the tier keeps the pick exclusive: pick 8 sets index 7 and clears
  // 6 and 8.
  for (std::int32_t p = 0; p < PicksPerTier; ++p) {
    const auto index = static_cast<std::size_t>(tier * PicksPerTier + p);
    flags[index] = p == position;
    Stores::Prefs().SetInt(Keys()[index], p == position ? 1 : 0);
  }
}

void CareerSpecialAbillities::LoadSpecialAbillities() {
  for (std::size_t i = 0; i < Keys().size(); ++i) {
    if (Stores::Prefs().GetInt(Keys()[i], 0) != 1) continue;
    flags[i] = true;
    // The nineteenth key sets its flag but has no tier image to fill.
    if (i < static_cast<std::size_t>(Tiers * PicksPerTier)) {
      ShowPick(static_cast<std::int32_t>(i) / PicksPerTier, static_cast<std::int32_t>(i) % PicksPerTier);
    }
  }
}

}  // namespace game
