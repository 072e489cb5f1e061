/*
 * Shows two menu notices whose state lives in preferences: an earned-points border when the
 * component starts, and a delayed hint that CheckHints begins. A flag limits the first and a
 * stored counter the second.
 */
#include "game/economy/Hints_AbillityShow.h"

#include <string>

#include "engine/core/Wait.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/common/CareerLadderPlace.h"
#include "game/common/Stores.h"

namespace game {

void Hints_AbillityShow::RegisterMethods(engine::MethodTable& table) {
  table.Add("CheckHints", &Hints_AbillityShow::CheckHints);
  table.Add("StartDelayHints", &Hints_AbillityShow::StartDelayHints);
}

void Hints_AbillityShow::Start() {
  auto& prefs = Stores::Prefs();
  if (prefs.GetInt("ShowAbillity") != 1) return;
  if (engine::GameObject* border = Show_Abillity_earned_Border.Get()) border->SetActive(true);
  if (engine::Text* text = Coins_Text.Get()) text->SetText(std::to_string(prefs.GetInt("AdPoints_Silver")));
  if (engine::Text* text = Ability_Text.Get()) text->SetText(std::to_string(prefs.GetInt("AdPoints_AP")));
  // Clearing the flag keeps the border from opening again at the next start.
  prefs.SetInt("ShowAbillity", 0);
}

void Hints_AbillityShow::CheckHints() {
  const CareerLadderPlace* career = careerScript.Get();
  if (!career) return;
  const std::int32_t stage = career->CurrentStageCounter;
  // Stage 0 is excluded by hand, since 0 % 10 is also 0. Stages 10, 20 and 30 pass.
  if (stage != 0 && stage % 10 == 0) StartRoutine("StartDelayHints");
}

engine::Routine Hints_AbillityShow::StartDelayHints() {
  co_await engine::WaitForSeconds(0.5f);
  auto& prefs = Stores::Prefs();
  const std::int32_t shown = prefs.GetInt("Show_HintsCounter");
  // Stored counts 0 to 5 go on and 6 stops. The count is raised before the hint object is looked
  // up, so a missing object still uses up a showing.
  if (shown > MaxHintShows - 1) co_return;
  prefs.SetInt("Show_HintsCounter", shown + 1);
  if (engine::GameObject* hint = HintsGO.Get()) hint->SetActive(true);
}

}  // namespace game
