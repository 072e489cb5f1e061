/*
 * Decides, from stored flags and the ladder's current stage, which career prompts to switch on,
 * and pays the champion rewards. The flags live in the plain preferences, while Gold and
 * PermanentBoosts are kept in the other store. The ladder component sits on the same object and
 * must have set CurrentStageCounter before Start runs, because the rate and champion prompts
 * compare against it once. The welcome prompt does not depend on the ladder.
 */
#include "game/modes/FirstTimeCareer.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/modes/CareerStageSwiping.h"

namespace game {

namespace {

struct RateRow {
  std::int32_t stage;
  const char* key;
};

// Each row has its own flag, so the banner can appear again at a later stage. The stage must match
// exactly: at stage 25 the third row alone applies and sets "FirstTime_RateIt2", and at stage 26
// no row does.
constexpr std::array<RateRow, 7> kRateRows{{{5, "FirstTime_RateIt"},
                                            {15, "FirstTime_RateIt1"},
                                            {25, "FirstTime_RateIt2"},
                                            {40, "FirstTime_RateIt3"},
                                            {50, "FirstTime_RateIt4"},
                                            {101, "FirstTime_RateIt5"},
                                            {125, "FirstTime_RateIt6"}}};

void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

void FirstTimeCareer::Start() {
  auto& plain = Stores::PlainPrefs();
  auto& prefs = Stores::Prefs();
  if (plain.GetInt("FirstTime_Career", 0) == 0) {
    if (engine::GameObject* border = WelcomeBorderGO.Get()) border->SetActive(true);
    plain.SetInt("FirstTime_Career", 1);
    Transcript::Current().Add("Career prompt: welcome");
  }
  const CareerStageSwiping* ladder = GetComponent<CareerStageSwiping>();
  if (ladder == nullptr) {
    engine::Log::Warning("The career prompts have no ladder to read the stage from");
    return;
  }
  const std::int32_t stage = ladder->CurrentStageCounter;
  for (const RateRow& row : kRateRows) {
    if (row.stage != stage || plain.GetInt(row.key, 0) != 0) continue;
    if (engine::GameObject* banner = RateBannerGO.Get()) banner->SetActive(true);
    // Set even if the banner object is gone, so the row counts as used either way.
    plain.SetInt(row.key, 1);
    Transcript::Current().Add("Career prompt: rate the game at stage " + std::to_string(stage));
  }
  struct Champion {
    std::int32_t stage;
    const char* key;
    engine::Ref<engine::GameObject> panel;
    std::int32_t gold, boosts;
    engine::Ref<engine::Text> goldText, boostText;
  };
  // The stage and its key differ in the second row: stage 150 uses the "130" key, panel and
  // labels. The key is stored data, so changing it would pay the reward again to fighters that
  // already had it.
  const Champion champions[] = {
      {100, "FirstTime_Career_100", FirstTimeChampion_100_GO, 1000, 2, Gold_Reward_100_Text, Permanent_Reward_100_Text},
      {150, "FirstTime_Career_130", FirstTImeChampion_130_GO, 2000, 5, Gold_Reward_130_Text,
       Permanent_Reward_130_Text}};
  for (const Champion& c : champions) {
    if (c.stage != stage) continue;
    engine::GameObject* templ = GameContent::LoadTemplate("Fighters/" + CareerStageSwiping::CareerFighter());
    const FighterStats* record = templ != nullptr ? templ->GetComponent<FighterStats>() : nullptr;
    // Leaves before the flag is written, so a fighter that can't be resolved now can still be
    // rewarded when the screen opens again at this stage.
    if (record == nullptr) continue;
    // The fighter's name is part of the key, so a second career fighter reaching the same stage
    // earns the reward too.
    const std::string key = std::string(c.key) + record->Name;
    if (plain.GetInt(key, 0) != 0) continue;
    plain.SetInt(key, 1);
    if (engine::GameObject* panel = c.panel.Get()) panel->SetActive(true);
    // Adds to the stored total: 500 Gold at stage 150 becomes 2500, and 1 boost becomes 6. The
    // global label gets the new total, the panel the amount won.
    const std::int32_t gold = prefs.GetInt("Gold", 0) + c.gold;
    prefs.SetInt("Gold", gold);
    prefs.SetInt("PermanentBoosts", prefs.GetInt("PermanentBoosts", 0) + c.boosts);
    Show(GlobalGOld_Text, std::to_string(gold));
    // The panel names what was won.
    Show(c.goldText, "X " + std::to_string(c.gold));
    Show(c.boostText, "X " + std::to_string(c.boosts));
    Transcript::Current().Add("Career prompt: champion at stage " + std::to_string(stage) + ", " +
                              std::to_string(c.gold) + " Gold and " + std::to_string(c.boosts) + " permanent boosts (" +
                              record->Name + ")");
  }
}

}  // namespace game
