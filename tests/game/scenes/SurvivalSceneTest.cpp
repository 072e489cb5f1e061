/*
 * Opens the survival lobby on temporary stores and checks how it creates, completes and rescales a
 * fighter's survival record. The fixture first writes what the lobby reads: the owned fighters,
 * the stats file of one of them and the current career fighter. A test then changes stored values,
 * calls Open(), and compares the stores with the texts on screen. That order matters, because the
 * lobby takes these values up as it opens.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/SurvivalRecord.h"
#include "game/modes/ZirerMode.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/SurvivalScene.h"
#include "tests/game/support/TempStores.h"

using engine::GameObject;
using game::SurvivalScene;
using game::ZirerMode;

namespace {

// The record's file is named after the fighter with "-Zirer.txt" added, and single values in it
// are addressed by "?tag=".
constexpr const char* kRecord = "My_LW_Fighter-Zirer.txt";

// The shipped survival lobby on fresh stores; the player owns "My_LW_Fighter" with Health 160,
// Power 150, Speed 140, Stamina 130 and Defense 120, and "RickyValdez".
class SurvivalSceneTest : public ::testing::Test {
 protected:
  SurvivalSceneTest() : driver(engine, 0.02f) {
    // The content folder is found through this environment variable; without it the tests have to
    // be started from the project's root folder.
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    engine::Resources::SetContentRoot(std::string(root != nullptr ? root : ".") + "/content");
    game::GameSetup::RegisterContent();
    SurvivalScene::Register();
    engine::SceneManager::RegisterScene("MainMenu", [] {});
    for (const char* owned : {"My_LW_Fighter", "RickyValdez"}) {
      Saves().Save(std::string("ALL_MY_FIGHTERS.txt?tag=") + owned, std::string(owned));
    }
    // The stats are changed on a copy, so the loaded template keeps its own values. The copy is
    // needed just long enough to write the save file and is destroyed afterwards.
    GameObject* copy = game::GameContent::CopyTemplate(game::GameContent::LoadTemplate("Fighters/My_LW_Fighter"));
    auto* record = copy->GetComponent<game::FighterStats>();
    record->Health = 160;
    record->Power = 150;
    record->Speed = 140;
    record->Stamina = 130;
    record->Defense = 120;
    EXPECT_TRUE(game::FighterSaveFile::Write(*record, "My_LW_Fighter", true));
    engine::Object::Destroy(copy);
    Prefs().SetString("Current_Career_Fighter", "My_LW_Fighter");
  }

  // Each call loads the scene anew, so a test may change the stores and open the lobby again. The
  // result is null when the lobby object is not there.
  ZirerMode* Open() {
    engine::SceneManager::LoadScene(SurvivalScene::Name);
    driver.StepFrames(2);
    GameObject* object = GameObject::Find(SurvivalScene::LobbyObject);
    return object != nullptr ? object->GetComponent<ZirerMode>() : nullptr;
  }
  static std::string Text(const engine::Ref<engine::Text>& label) { return label ? label->GetText() : ""; }
  // A missing tag gives -1, which no expected value here uses, so it cannot be mistaken for a
  // stored 0.
  static float Stored(const char* tag) {
    return Saves().LoadFloat(std::string(kRecord) + "?tag=" + tag).ValueOr(-1.0f);
  }
  static engine::SaveFileStore& Saves() { return engine::Stores::SaveFiles(); }
  static engine::PreferenceStore& Prefs() { return engine::Stores::Prefs(); }

  // The order of these members matters: the engine and the stores have to exist before the driver,
  // which is constructed with the engine, and they are destroyed after it.
  engine::Engine engine;
  gametest::TempStores stores;
  engine::HeadlessDriver driver;
};

}  // namespace

// The first display creates the record with the maximum health (160 x 10), shows it full, the
// waves at 0 and the total of the five stats; the mode becomes "Survival".
TEST_F(SurvivalSceneTest, AFirstVisitCreatesTheRecordAtFullHealth) {
  ZirerMode* lobby = Open();
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(game::GameModeFile::Read(), "Survival");
  EXPECT_EQ(Stored("MaxHealth"), 1600.0f);
  EXPECT_EQ(Stored("RemainingHealth"), 1600.0f);
  EXPECT_EQ(Saves().LoadInt(std::string(kRecord) + "?tag=TimesDefeated").ValueOr(-1), 0);
  EXPECT_EQ(Text(lobby->healthText), "1600 / 1600");
  EXPECT_EQ(lobby->healthBar->FillAmount(), 1.0f);
  EXPECT_EQ(Text(lobby->currentWaveText), "0");
  // 160 + 150 + 140 + 130 + 120 = 700.
  EXPECT_EQ(Text(lobby->playerTotal), "700");
}

// The maximum health by boosts and the record's rescaling: a higher maximum raises both values
// in proportion, a lower one rewrites nothing.
TEST_F(SurvivalSceneTest, TheMaximumHealthFollowsTheBoostsAndOnlyRaisesTheRecord) {
  // The base is 160 x 10 = 1600, and the two boosts are percentages that are added together first:
  // 5 + 10 gives 15 %, so 1840. Applied one after the other they would give 1848.
  EXPECT_EQ(ZirerMode::SurvivalMaxHealth(160, 5, 10), 1840.0f);
  EXPECT_EQ(ZirerMode::SurvivalMaxHealth(160, 0, 0), 1600.0f);
  // In the first row a permanent boost of 10 raises the maximum from 1600 to 1760, and the health
  // left keeps its share: 800 x 1760 / 1600 = 880. In the second row no boost gives 1600, which is
  // below the stored 1840, so both values stay.
  struct Case {
    float max, left;
    int permanent, boosts;
    float max_after, left_after;
    const char* text;
  } cases[] = {
      {1600, 800, 10, 0, 1760, 880, "880 / 1760"},
      {1840, 900, 0, 0, 1840, 900, "900 / 1840"},
  };
  for (const Case& c : cases) {
    // The record is created first and the health left is stored over it afterwards, so that the
    // fighter enters the lobby already hurt.
    game::SurvivalRecord::Create("My_LW_Fighter", c.max);
    Saves().Save(std::string(kRecord) + "?tag=RemainingHealth", c.left);
    Prefs().SetInt("PermanentBoostMy_LW_Fighter", c.permanent);
    Saves().Save("My_LW_Fighter.txt?tag=Boosts", c.boosts);
    ZirerMode* lobby = Open();
    EXPECT_EQ(Stored("MaxHealth"), c.max_after) << c.max;
    EXPECT_EQ(Stored("RemainingHealth"), c.left_after) << c.max;
    EXPECT_EQ(Text(lobby->healthText), c.text);
  }
}

// A record missing tags gets them (0, health the maximum); the multiplayer career fighter becomes
// "My_LW_Fighter"; browsing changes the career fighter, not "Player1", which start sets.
TEST_F(SurvivalSceneTest, BrowsingSwitchesTheCareerFighterAndStartThePlayer) {
  // Storing this one tag makes a record that exists but lacks the others, which is the case the
  // lobby has to complete without losing the wave.
  Saves().Save(std::string(kRecord) + "?tag=CurrentWave", 4);
  Prefs().SetString("Current_Career_Fighter", "My_Multiplayer_Fighter");
  // A name that belongs to no fighter here, so it is plain to see when "Player1" gets written.
  Prefs().SetString("Player1", "Nobody");
  ZirerMode* lobby = Open();
  EXPECT_EQ(lobby->playerPrefab->Name, "My_LW_Fighter");
  EXPECT_EQ(Text(lobby->currentWaveText), "4");
  EXPECT_EQ(Stored("MaxHealth"), 1600.0f);
  EXPECT_EQ(Saves().LoadInt(std::string(kRecord) + "?tag=MutantsKilled").ValueOr(-1), 0);
  lobby->SwitchPlayerRight();
  const std::string other = lobby->playerPrefab->Name;
  EXPECT_NE(other, "My_LW_Fighter");
  EXPECT_EQ(Prefs().GetString("Current_Career_Fighter"), other);
  // Merely showing another fighter is enough to create that fighter's record.
  EXPECT_TRUE(Saves().Exists(other + "-Zirer.txt?tag=MaxHealth"));
  EXPECT_EQ(Prefs().GetString("Player1"), "Nobody");
  // Going back changes the shown fighter once more, so the start has to take the one on screen now
  // and not the one browsed to before.
  lobby->SwitchPlayerLeft();
  lobby->StartSurvival();
  EXPECT_EQ(Prefs().GetString("Player1"), "My_LW_Fighter");
}
