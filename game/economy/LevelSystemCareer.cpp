/*
 * Compares the player's stored level with the level each career city requires, and can move the
 * ladder back to the stage saved for the current fighter. CheckUnlockedXP only reads the ladder's
 * city counter and switches the locked panel, while ReturnToLastAvailableStage writes the ladder's
 * stage and page from that fighter's save file.
 */
#include "game/economy/LevelSystemCareer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Text.h"
#include "game/common/CareerLadderPlace.h"
#include "game/common/Stores.h"

namespace game {

void LevelSystemCareer::RegisterMethods(engine::MethodTable& table) {
  table.Add("CheckUnlockedXP", &LevelSystemCareer::CheckUnlockedXP);
  table.Add("ReturnToLastAvailableStage", &LevelSystemCareer::ReturnToLastAvailableStage);
}

void LevelSystemCareer::CheckUnlockedXP() {
  const CareerLadderPlace* career = CSS.Get();
  if (career == nullptr) return;
  const std::int32_t city = career->careerStageCityCounter;
  // Both bounds are tested before the vector is indexed: with three requirements, cities 0 to 2 go
  // on to the level test, while -1 or 3 leaves through this branch.
  if (city < 0 || static_cast<std::size_t>(city) >= stageLevelRequirement.size()) {
    // A city without a requirement is open.
    engine::Log::WarningOnce("LevelSystemCareer.City" + std::to_string(city),
                             "LevelSystemCareer: no level requirement for career city " + std::to_string(city));
    if (engine::GameObject* panel = lockedPanel.Get()) panel->SetActive(false);
    return;
  }
  const std::int32_t required = stageLevelRequirement[static_cast<std::size_t>(city)];
  // A missing level reads as the first.
  const std::int32_t level = Stores::Prefs().GetInt("Experience_Level", 1);
  if (level >= required) {
    if (engine::GameObject* panel = lockedPanel.Get()) panel->SetActive(false);
    return;
  }
  if (engine::GameObject* panel = lockedPanel.Get()) panel->SetActive(true);
  if (engine::Text* text = requiredLevel.Get()) text->SetText(std::to_string(required));
}

void LevelSystemCareer::ReturnToLastAvailableStage() {
  CareerLadderPlace* career = CSS.Get();
  if (career == nullptr) return;
  const std::string fighter = Stores::Prefs().GetString("Current_Career_Fighter");
  const std::string file = fighter + "Career.txt";
  // The empty name needs its own test, because it would still build the file name "Career.txt".
  if (fighter.empty() || !Stores::ValidSaveName(file)) {
    engine::Log::Warning("LevelSystemCareer: no career fighter to return to");
    return;
  }
  auto stage = Stores::Saves().LoadInt(Stores::Address(file, "CareerStage"));
  if (!stage) {
    engine::Log::Warning("LevelSystemCareer: {0} has no readable career stage", file);
    return;
  }
  // Written only after a successful read, so every failure above leaves the ladder where it was.
  career->CurrentStageCounter = stage.Value();
  // Stages count from 1 with five to a page: stages 1 to 5 give page 0, and stage 6 gives (6 - 1)
  // / 5 = 1.
  career->PageCounter_Index = (stage.Value() - 1) / 5;
}

}  // namespace game
