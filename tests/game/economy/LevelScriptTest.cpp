/*
 * Checks how experience becomes levels and what a level brings. A start of the level display reads
 * experience, level and requirement from the preference store, raises the level by at most one,
 * pays that level's reward, writes the results back, and fills the texts, the bar and the level-up
 * panel. The tests store a state, start a display one or more times, and compare store and screen.
 * The rest covers the requirement table, the shipped rewards, the info panel, the comparer for
 * names with numbers, and the gates that open game modes by level.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/LevelRewards.h"
#include "game/economy/LevelScript.h"
#include "game/economy/LevelSystemGameModes.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

using engine::GameObject;
using game::LevelScript;

class LevelScriptTest : public gametest::EconomyTest {
 protected:
  // The reward templates must be registered before a display starts, because the shipped reward
  // list is built from them.
  LevelScriptTest() { game::LevelRewards::RegisterTemplates(); }

  // The level display with its texts, bar and panels, as the menu wires it.
  LevelScript* Display() {
    GameObject* object = GameObject::Create("Level");
    auto* level = object->AddComponent<LevelScript>();
    level->levelNumber = Label("Level Number");
    level->levelSlider = GameObject::Create("Level Fill")->AddComponent<engine::Image>();
    level->updatePanel = Hidden("Level Up");
    level->currentLevelText = Label("Current Level");
    level->nextLevel = Label("Next Level");
    level->levelProgress = Label("Progress");
    level->goldCurrentLevel = Label("Current Gold");
    level->goldNextLevel = Label("Next Gold");
    level->unlockedDesc = Label("Unlocked");
    level->levelInfoPanel = Hidden("Level Info");
    level->levelInfoCurrentLevel = Label("Info Current");
    level->levelInfoNextLevel = Label("Info Next");
    level->levelInfoLevelProgress = Label("Info Progress");
    level->levelInfoGoldCurrentLevel = Label("Info Gold");
    level->levelInfoGoldNextLevel = Label("Info Next Gold");
    level->levelInfoUnlockedDesc = Label("Info Unlocked");
    level->levelInfoProgressBar = GameObject::Create("Info Bar")->AddComponent<engine::Image>();
    return level;
  }
  static engine::Text* Label(const std::string& name) { return GameObject::Create(name)->AddComponent<engine::Text>(); }
  static GameObject* Hidden(const std::string& name) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    return object;
  }
  // One scene start of the level display: a fresh display, its first frames.
  LevelScript* SceneStart() {
    LevelScript* level = Display();
    // Gives the start and the frames after it time to finish, so the caller finds the level-up,
    // payment and drawing done.
    StepSeconds(0.2f);
    return level;
  }
  static std::int32_t Pref(const char* key, std::int32_t fallback = 0) {
    return engine::Stores::Prefs().GetInt(key, fallback);
  }
  // The arguments come in the order experience, level, requirement. An empty one deletes its key,
  // which is not the same as storing 0: a missing key stands for a new player or a partial
  // restore.
  static void Store(std::optional<std::int32_t> experience, std::optional<std::int32_t> level,
                    std::optional<std::int32_t> requirement) {
    auto& prefs = engine::Stores::Prefs();
    const std::pair<const char*, std::optional<std::int32_t>> values[] = {{LevelScript::ExperienceKey, experience},
                                                                          {LevelScript::LevelKey, level},
                                                                          {LevelScript::RequirementKey, requirement}};
    for (const auto& [key, value] : values) {
      if (value) {
        prefs.SetInt(key, *value);
      } else {
        prefs.DeleteKey(key);
      }
    }
  }
};

TEST_F(LevelScriptTest, TheRequirementTableGrowsByATwentiethEachLevel) {
  // The index is the level, and index 0 is unused padding for level 1 at index 1. From index 2 on,
  // an entry is the rounded entry before it times 1.2, rounded again: 864 gives 1036.8, stored as
  // 1037, and 1037 gives 1244.4, stored as 1244. Rounding just once at the end would differ
  // further up, at 9245 for instance. The table runs to index 24, past the top level of 21.
  const std::vector<std::int32_t> expected = {0,     500,   600,   720,   864,   1037,  1244, 1493, 1792,
                                              2150,  2580,  3096,  3715,  4458,  5350,  6420, 7704, 9245,
                                              11094, 13313, 15976, 19171, 23005, 27606, 33127};
  EXPECT_EQ(LevelScript::Requirements(), expected);
  LevelScript* level = SceneStart();
  EXPECT_EQ(level->levelRequirements, expected);
}

TEST_F(LevelScriptTest, SceneStartsTurnExperienceIntoLevels) {
  struct Case {
    const char* what;
    std::optional<std::int32_t> experience, level, requirement;  // stored before; none: absent
    int starts;
    std::int32_t experienceAfter, levelAfter, requirementAfter;
    std::int32_t goldAfter;
  };
  // A level is gained when experience is greater than the requirement, which is then subtracted:
  // 700 at level 1 leaves 200 at level 2. A start gives one level, so 5000 needs three starts to
  // go 4500, 3900, 3180. Gold ends at 250 there, 100 for level 2 and 150 for level 4, since level
  // 3 pays silver. The stored requirement does not decide: 650 at level 2 is measured against the
  // table's 600, not the stale 500, and leaves 50.
  const Case cases[] = {
      {"a new player", std::nullopt, std::nullopt, std::nullopt, 1, 1, 1, 500, 0},
      {"experience before any level", 700, std::nullopt, std::nullopt, 1, 200, 2, 600, 100},
      {"exactly the requirement stays", 500, 1, 500, 1, 500, 1, 500, 0},
      {"one over levels up", 501, 1, 500, 1, 1, 2, 600, 100},
      {"level 1 at 700", 700, 1, 500, 1, 200, 2, 600, 100},
      {"one level per start", 5000, 1, 500, 1, 4500, 2, 600, 100},
      {"two starts, two levels", 5000, 1, 500, 2, 3900, 3, 720, 100},
      {"three starts", 5000, 1, 500, 3, 3180, 4, 864, 250},
      {"to the top level", 16000, 20, 15976, 1, 24, 21, 19171, 1000},
      {"the top level pins experience", 24, 21, 19171, 1, 19171, 21, 19171, 0},
      // A cloud restore brings no requirement: the table's is taken, not 0.
      {"a restore without requirement", 100, 3, std::nullopt, 1, 100, 3, 720, 0},
      {"a restore that levels up", 800, 3, std::nullopt, 1, 80, 4, 864, 150},
      {"a stale requirement", 650, 2, 500, 1, 50, 3, 720, 0},
      {"a level below 1 is the first", 100, 0, 500, 1, 100, 1, 500, 0},
      {"a level past the top is the top", 100, 40, 500, 1, 19171, 21, 19171, 0},
  };
  for (const Case& c : cases) {
    // Clears the gold as well, so goldAfter counts this case's rewards alone.
    engine::Stores::Prefs().DeleteAll();
    Store(c.experience, c.level, c.requirement);
    for (int i = 0; i < c.starts; ++i) {
      // The old display is removed and a frame stepped before the next start, so that two displays
      // do not work on the same experience.
      GameObject::Destroy(&SceneStart()->GetGameObject());
      StepFrame();
    }
    EXPECT_EQ(Pref(LevelScript::ExperienceKey), c.experienceAfter) << c.what;
    EXPECT_EQ(Pref(LevelScript::LevelKey), c.levelAfter) << c.what;
    EXPECT_EQ(Pref(LevelScript::RequirementKey), c.requirementAfter) << c.what;
    EXPECT_EQ(Pref("Gold"), c.goldAfter) << c.what;
  }
}

TEST_F(LevelScriptTest, ALevelUpShowsItsPanelBarAndRewardOnce) {
  Store(700, 1, 500);
  LevelScript* level = SceneStart();
  EXPECT_EQ(level->levelNumber->GetText(), "2");
  // The bar shows the share of the new level's requirement, not of the one just passed: 200 left
  // over out of 600.
  EXPECT_FLOAT_EQ(level->levelSlider->FillAmount(), 200.0f / 600.0f);
  EXPECT_TRUE(level->updatePanel->ActiveSelf());
  EXPECT_EQ(level->currentLevelText->GetText(), "2");
  EXPECT_EQ(level->goldCurrentLevel->GetText(), "100");
  EXPECT_EQ(level->unlockedDesc->GetText(), "QUICK BRAWL");
  EXPECT_EQ(level->nextLevel->GetText(), "3");
  EXPECT_EQ(level->levelProgress->GetText(), "200/600");
  // A level-up also sets this flag in the store.
  EXPECT_EQ(Pref("_ChangedData"), 1);
  EXPECT_EQ(Pref("Gold"), 100);
  // The next start shows the level and pays nothing more.
  GameObject::Destroy(&level->GetGameObject());
  // The second start finds 200 of 600 at level 2, so nothing is due. Without the saved state it
  // would open the panel again and pay another 100 gold.
  LevelScript* again = SceneStart();
  EXPECT_FALSE(again->updatePanel->ActiveSelf());
  EXPECT_EQ(again->levelNumber->GetText(), "2");
  EXPECT_EQ(Pref("Gold"), 100);
  EXPECT_FLOAT_EQ(again->levelSlider->FillAmount(), 200.0f / 600.0f);
}

TEST_F(LevelScriptTest, ARewardPaysOnlyItsFirstKindAndTheLastShowsNoNextReward) {
  Store(700, 1, 500);
  LevelScript* level = Display();
  // Fewer parts than the shipped list: one reward with Gold and Silver, the last in order.
  level->levelRewards.clear();
  GameObject* both = Hidden("Level2");
  auto* reward = both->AddComponent<game::LevelRewards>();
  // The reward for reaching level 2, which is the level that 700 experience leads to.
  reward->level = 2;
  reward->goldAmount = 40;
  reward->silverAmount = 900;
  level->levelRewards.push_back(both);
  StepSeconds(0.2f);
  // Gold comes before silver and ends the payment, so the 900 silver are not paid.
  EXPECT_EQ(Pref("Gold"), 40);
  EXPECT_EQ(Pref("Silver"), 0);
  // With no reward after this one in the list, the next level and its gold are drawn as dashes.
  EXPECT_EQ(level->goldNextLevel->GetText(), "---");
  EXPECT_EQ(level->nextLevel->GetText(), "-");
}

TEST_F(LevelScriptTest, TheShippedRewardsCoverLevelsTwoToTwentyOneInNaturalOrder) {
  LevelScript* level = SceneStart();
  // Asserted because the loop pairs an index with a level: index 0 is level 2 and index 19 is
  // level 21. Sorted as plain text, "Level10" would come before "Level2" and break that pairing.
  ASSERT_EQ(level->levelRewards.size(), 20u);
  for (std::size_t i = 0; i < level->levelRewards.size(); ++i) {
    const auto* reward = level->levelRewards[i]->GetComponent<game::LevelRewards>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->level, static_cast<std::int32_t>(i) + 2);
    EXPECT_EQ(level->levelRewards[i]->Name(), "Level" + std::to_string(i + 2));
    // Adds up the comparisons, each giving 1 for a kind with an amount. Since a level pays just
    // its first kind, a second amount entered in a template would be lost without notice.
    const std::int32_t paid = (reward->goldAmount != 0) + (reward->silverAmount != 0) + (reward->boostAmount != 0) +
                              (reward->trainingTicketsAmount != 0) + (reward->permanentBoostAmount != 0);
    EXPECT_EQ(paid, 1) << "one kind per level: " << reward->level;
  }
}

TEST_F(LevelScriptTest, TheInfoPanelShowsThisAndTheNextLevel) {
  struct Case {
    std::int32_t level, experience;
    const char *current, *next, *nextGold, *progress;
  };
  // The next gold column belongs to the following level's reward: 150 for level 4, and 0 for level
  // 3 because it pays another currency. Level 21 has no successor, so it shows dashes and a full
  // count.
  const Case cases[] = {
      {2, 200, "2", "3", "0", "200/600"},  // level 3 pays Silver
      {3, 10, "3", "4", "150", "10/720"},
      {21, 19171, "21", "-", "---", "19171/19171"},
  };
  for (const Case& c : cases) {
    engine::Stores::Prefs().DeleteAll();
    // The requirement is left out on purpose; the second number in the progress text must come
    // from the table, such as 720 at level 3.
    Store(c.experience, c.level, std::nullopt);
    LevelScript* level = SceneStart();
    level->OpenInfoPanel();
    EXPECT_TRUE(level->levelInfoPanel->ActiveSelf());
    EXPECT_EQ(level->levelInfoCurrentLevel->GetText(), c.current);
    EXPECT_EQ(level->levelInfoNextLevel->GetText(), c.next) << c.level;
    EXPECT_EQ(level->levelInfoGoldNextLevel->GetText(), c.nextGold) << c.level;
    EXPECT_EQ(level->levelInfoLevelProgress->GetText(), c.progress) << c.level;
    GameObject::Destroy(&level->GetGameObject());
    StepFrame();
  }
}

TEST_F(LevelScriptTest, NaturalOrderComparesDigitRunsAsNumbers) {
  const LevelScript::NaturalSortComparer comparer;
  struct Case {
    const char *x, *y;
    int sign;
  };
  // Names are split into text and digit parts and compared part by part, so 2 sorts before 10.
  // Leading zeros and spaces make no difference. When one name merely continues another, the
  // longer one comes first, which is why "Level" sorts after "Level1".
  const Case cases[] = {
      {"Level2", "Level10", -1},
      {"Level10", "Level2", 1},
      {"Level", "Level1", 1},
      {"Level1", "Level", -1},
      {"Level2", "Level2", 0},
      {"Level 2", "Level2", 0},
      {"A", "B", -1},
      {"b", "a", 1},
      {"a", "B", 1},  // text parts compare ordinally
      {"x007", "x7", 0},
      {"Level2a", "Level2b", -1},
      {"n99999999999", "n2", 1},  // a run past 32 bits compares as text
  };
  for (const Case& c : cases) {
    const int got = comparer.Compare(std::string(c.x), std::string(c.y));
    // Reduces the result to -1, 0 or 1, because the size of the number carries no meaning.
    EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.x << " vs " << c.y;
  }
  // A name that ends in digits leaves an empty text part at the end.
  EXPECT_EQ(LevelScript::NaturalSortComparer::Split("Level12"), (std::vector<std::string>{"Level", "12", ""}));
  // An empty value stands for null: two of them are equal, and one sorts before a string.
  EXPECT_EQ(comparer.Compare(std::any(), std::any()), 0);
  EXPECT_EQ(comparer.Compare(std::any(), std::any(std::string("a"))), -1);
  EXPECT_EQ(comparer.Compare(std::any(std::string("a")), std::any()), 1);
  EXPECT_LT(comparer.Compare(std::any(std::string("L2")), std::any(std::string("L10"))), 0);
  // Caught by hand because the message is checked too, not just the type. The failure line is
  // reached only if a non-string was accepted.
  try {
    comparer.Compare(std::any(1), std::any(std::string("a")));
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Not comparing two strings.");
  }
}

TEST_F(LevelScriptTest, GatesOpenFromTheirLevelAndAMissingLevelIsTheFirst) {
  struct Case {
    std::optional<std::int32_t> level;
    bool firstOpen, secondOpen;
  };
  // A gate opens when the player's level is at least its own, so level 5 opens both. A missing key
  // counts as level 1, which opens the first gate but not the second.
  const Case cases[] = {{std::nullopt, true, false}, {1, true, false}, {2, true, true}, {5, true, true}};
  for (const Case& c : cases) {
    if (c.level) {
      engine::Stores::Prefs().SetInt(LevelScript::LevelKey, *c.level);
    } else {
      engine::Stores::Prefs().DeleteKey(LevelScript::LevelKey);
    }
    auto* gates = GameObject::Create("Gates")->AddComponent<game::LevelSystemGameModes>();
    GameObject* first = GameObject::Create("Lock 1");
    GameObject* second = GameObject::Create("Lock 2");
    gates->stages.push_back({first, 1});
    gates->stages.push_back({second, 2});
    StepFrame();
    // The object in a stage is the lock, so an open gate means that it is hidden.
    EXPECT_EQ(!first->ActiveSelf(), c.firstOpen);
    EXPECT_EQ(!second->ActiveSelf(), c.secondOpen);
  }
}

TEST_F(LevelScriptTest, ALevelUpOpensItsGatesInTheSameStart) {
  Store(700, 1, 500);
  Display();
  auto* gates = GameObject::Create("Gates")->AddComponent<game::LevelSystemGameModes>();
  GameObject* lock = GameObject::Create("Lock");
  gates->stages.push_back({lock, 2});
  // A single frame covers both starts. The stored level is still 1 when it begins and the lock
  // asks for 2, so the level-up has to be finished before the gates read the level; otherwise the
  // new mode would stay locked until the next scene start.
  StepFrame();
  EXPECT_FALSE(lock->ActiveSelf());
}

}  // namespace
