/*
 * Checks how a city is locked by the player's level and how the ladder is put back to a saved
 * stage. Each test prepares preferences, a save entry or the ladder's counters, calls one method
 * of the gate, then reads the result from the locked panel or the ladder. The gate works on the
 * ladder through a pointer, so the fixture joins the two before a test body runs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Text.h"
#include "game/economy/LevelSystemCareer.h"
#include "game/modes/CareerStageSwiping.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

using engine::GameObject;
using game::LevelSystemCareer;

class LevelSystemCareerTest : public gametest::EconomyTest {
 protected:
  LevelSystemCareerTest() {
    GameObject* object = GameObject::Create("Career");
    ladder = object->AddComponent<game::CareerStageSwiping>();
    gate = object->AddComponent<LevelSystemCareer>();
    gate->CSS = ladder;
    GameObject* panel = GameObject::Create("Locked");
    panel->SetActive(false);
    gate->lockedPanel = panel;
    gate->requiredLevel = GameObject::Create("Required")->AddComponent<engine::Text>();
    // The index is the city and the value the lowest level that opens it: city 2 needs level 5.
    // Cities from 3 up have no entry.
    gate->stageLevelRequirement = {1, 3, 5};
  }

  game::CareerStageSwiping* ladder = nullptr;
  LevelSystemCareer* gate = nullptr;
};

TEST_F(LevelSystemCareerTest, ACityAboveThePlayersLevelIsLockedWithItsLevel) {
  struct Case {
    std::optional<std::int32_t> level;  // none: no level stored yet
    std::int32_t city;
    bool locked;
  };
  // Level 4 is below city 2's 5 and locks it; 5 itself is enough. With no level stored, city 0
  // (needs 1) is open and city 1 (needs 3) is locked, so a missing level does not act as 0.
  const Case cases[] = {
      {4, 2, true},  {5, 2, false}, {6, 2, false}, {std::nullopt, 0, false}, {std::nullopt, 1, true},
      {3, 1, false}, {1, 7, false},  // a city without a requirement is open
  };
  for (const Case& c : cases) {
    auto& prefs = engine::Stores::Prefs();
    if (c.level) {
      prefs.SetInt("Experience_Level", *c.level);
    } else {
      prefs.DeleteKey("Experience_Level");
    }
    // Cleared so that a number left by the previous case cannot satisfy the text check below.
    gate->requiredLevel->SetText("");
    ladder->careerStageCityCounter = c.city;
    gate->CheckUnlockedXP();
    EXPECT_EQ(gate->lockedPanel->ActiveSelf(), c.locked) << c.city;
    if (c.locked) {
      EXPECT_EQ(gate->requiredLevel->GetText(), std::to_string(gate->stageLevelRequirement[c.city]));
    }
  }
}

TEST_F(LevelSystemCareerTest, ReturningGoesToTheCareerStageAndItsPage) {
  struct Case {
    std::int32_t stage;
    std::int32_t page;
  };
  // A page holds five stages counted from 1, so the page is (stage - 1) / 5: 5 gives 0, 6 gives 1
  // and 150 gives 29. Stage 0 shares page 0.
  const Case cases[] = {{0, 0}, {1, 0}, {5, 0}, {6, 1}, {11, 2}, {150, 29}};
  engine::Stores::Prefs().SetString("Current_Career_Fighter", "TomasArdeni");
  for (const Case& c : cases) {
    ASSERT_TRUE(engine::Stores::SaveFiles().Save("TomasArdeniCareer.txt?tag=CareerStage", c.stage).Ok());
    gate->ReturnToLastAvailableStage();
    EXPECT_EQ(ladder->CurrentStageCounter, c.stage);
    EXPECT_EQ(ladder->PageCounter_Index, c.page) << c.stage;
  }
}

TEST_F(LevelSystemCareerTest, WithoutACareerFileTheLadderStaysWhereItIs) {
  engine::Stores::Prefs().SetString("Current_Career_Fighter", "Nobody");
  // Starting away from 0 makes an unwanted reset visible.
  ladder->CurrentStageCounter = 7;
  ladder->PageCounter_Index = 1;
  gate->ReturnToLastAvailableStage();
  EXPECT_EQ(ladder->CurrentStageCounter, 7);
  EXPECT_EQ(ladder->PageCounter_Index, 1);
}

}  // namespace
