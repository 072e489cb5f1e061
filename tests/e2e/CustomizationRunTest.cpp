/*
 * Plays the fighter creation screen through the game runner and checks the result twice, in the
 * run's transcript and in the files it saved. The suite's setup does the costly part once: a first
 * menu visit, a change to the wallet, then the scripted visit whose result both the folder and
 * run_ keep. The first test only reads these, while the second plays two more runs on the same
 * folder and needs the look saved there. The stores are opened between runs, never during one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "apps/game/GameRunner.h"
#include "engine/core/Log.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/engine/stores/support/OpenStores.h"

namespace {

using e2e::Repository;

// Errors are the lowest level logged and the seed is fixed, so that repeated runs draw the same
// random numbers. Without a fighter, the runner's own choice and time limit stay; naming one also
// caps the run at 60 game seconds.
runner::RunResult RunFrom(const std::string& data, const std::string& scene, const std::string& script,
                          const std::string& fighter = "") {
  runner::RunnerOptions o;
  o.dataDir = data;
  o.scene = scene;
  o.contentDir = Repository() + "/content";
  o.inputFile = script;
  o.seed = 1;
  o.logLevel = engine::LogLevel::Error;
  if (!fighter.empty()) {
    o.fighter = fighter;
    o.maxGameSeconds = 60;
  }
  return runner::RunGame(o);
}

std::vector<std::string> Events(const runner::RunResult& r) {
  return e2e::Events(r.transcript);
}

// The last line that begins with the prefix, without it.
std::string Last(const runner::RunResult& r, const std::string& prefix) {
  std::string found;
  for (const std::string& e : Events(r)) {
    if (e.rfind(prefix, 0) == 0) found = e.substr(prefix.size());
  }
  return found;
}

// A look's part: "skin Skin_Tan, ..." -> the value after "skin ".
std::string Part(const std::string& look, const std::string& key) {
  // For "skin Skin_Tan, eyes Eyes_Blue" and "skin", the value starts at 5 and the comma is at 13,
  // giving "Skin_Tan". For "eyes" no comma follows, so the rest of the line is taken. The search
  // respects case, so "skin " doesn't match inside "Skin_Tan".
  const auto at = look.find(key + " ");
  if (at == std::string::npos) return "<none>";
  const auto from = at + key.size() + 1;
  const auto end = look.find(", ", from);
  return look.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// A first run on a fresh folder (the menu writes the custom fighters), Gold set to 150, then
// the creation screen played by its script; once for the suite.
class CustomizationRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = std::make_unique<engine::TempDirectory>();
    const std::string first = (data_->Path() / "first.txt").string();
    // The unnamed stream is closed by the end of the statement, so the script is whole before the
    // runner opens it.
    std::ofstream(first) << "clock realtime\n0 wait 10 press \"Multiplayer Question/No\"\n"
                            "0 wait 10 press \"Sync Panel/Close\"\n";
    RunFrom(Folder(), "MainMenu", first);
    {
      // The inner block closes the stores before the next run opens the same folder.
      engine::OpenStores stores(Folder());
      // Less than the 200 Gold that Skin_Pale costs, so the script meets a refusal.
      engine::Stores::Prefs().SetInt("Gold", 150);
      engine::Stores::Prefs().Save();
    }
    run_ = std::make_unique<runner::RunResult>(
        RunFrom(Folder(), "MainMenu", Repository() + "/content/InputScripts/Customization.txt"));
  }
  static void TearDownTestSuite() {
    run_.reset();
    data_.reset();
  }
  static std::string Folder() { return data_->Path().string(); }
  // Needs the stores open. A missing tag becomes "<missing>", which shows up plainly in a failed
  // comparison.
  static std::string Tag(const std::string& address) {
    return engine::Stores::SaveFiles().LoadString(address).ValueOr("<missing>");
  }

  static std::unique_ptr<engine::TempDirectory> data_;
  static std::unique_ptr<runner::RunResult> run_;
};

std::unique_ptr<engine::TempDirectory> CustomizationRunTest::data_;
std::unique_ptr<runner::RunResult> CustomizationRunTest::run_;

}  // namespace

TEST_F(CustomizationRunTest, TheScreenSavesEveryChoiceAndLeavesToTheMenu) {
  const runner::RunResult& r = *run_;
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.scriptFailures.empty()) << e2e::All(r.scriptFailures);
  EXPECT_EQ(r.errorsLogged, 0);
  EXPECT_TRUE(r.menuReached) << "the second back press leaves";
  const std::vector<std::string> events = Events(r);
  EXPECT_TRUE(e2e::Has(events, "Preview My_LW_Fighter on the kickboxing rig: skin Skin_Light"))
      << "opens on the lightweight";
  EXPECT_TRUE(e2e::Has(events, "Purchase refused: Skin_Pale costs 200 Gold (Silver 2500, Gold 150)"));
  // 2500 Silver less 300 leaves the 2200 in the line.
  EXPECT_TRUE(e2e::Has(events, "Bought Skin_Tan for 300 Silver (Silver 2200, Gold 150)"));
  EXPECT_TRUE(e2e::Has(events, "Store ShortsPrefab: bought Shorts_Blue for 150 Silver"));
  for (const char* tag :
       {"Skin_Name", "Eyes_Name", "NormalMap_Name", "Tattoo_Name", "Hair_Name", "Beard_Name", "ColorEnum",
        "ColorEnum_Beard", "Fat", "Height", "Gloves_Name", "Shorts_Name", "ShownName", "CountryName"}) {
    // The " = " after the tag keeps a ColorEnum_Beard line from counting as ColorEnum.
    EXPECT_TRUE(e2e::Has(events, std::string("Saved My_LW_Fighter.txt ") + tag + " = ")) << tag;
  }
  // Find gives -1 when no line matches.
  EXPECT_EQ(e2e::Find(events, "Saved My_LW_Fighter.txt Skin_Name = \"Skin_Pale\""), -1) << "a refusal writes nothing";

  engine::OpenStores stores(Folder());
  engine::PreferenceStore& prefs = engine::Stores::Prefs();
  // Leaves 1850 Silver. The 300 is Skin_Tan and the 150 is Shorts_Blue; Gold is untouched because
  // the only Gold purchase checked was refused.
  EXPECT_EQ(prefs.GetInt("Silver"), 2500 - 300 - 200 - 150);
  EXPECT_EQ(prefs.GetInt("Gold"), 150);
  // The script leaves the middleweight selected, which is why the next visit opens on him.
  EXPECT_EQ(prefs.GetInt("Current_Custom_Fighter"), 1);
  EXPECT_EQ(Tag("ALL_MY_SKINS.txt?tag=Skin_Tan"), "Skin_Tan");
  EXPECT_EQ(Tag("ALL_MY_SHORTS.txt?tag=Shorts_Blue"), "Shorts_Blue");
  EXPECT_EQ(Tag("My_LW_Fighter.txt?tag=Skin_Name"), "Skin_Tan");
  // The name holds a slash, a backslash and two dots, and must come back as plain text, unchanged.
  EXPECT_EQ(Tag("My_LW_Fighter.txt?tag=ShownName"), "a/b\\..");
  EXPECT_EQ(Tag("My_LW_Fighter.txt?tag=Hair_Name"), "Hair_Long");
  EXPECT_EQ(Tag("My_LW_Fighter.txt?tag=Beard_Name"), "Beard 2");
  EXPECT_NE(Tag("My_LW_Fighter.txt?tag=CountryName"), "CA");
  // The preview after the last press shows what the file holds.
  const std::string look = Last(r, "Preview My_LW_Fighter on the kickboxing rig: ");
  // Compares the preview with the file instead of with fixed names, so the two can't drift apart
  // unnoticed.
  EXPECT_EQ(Part(look, "skin"), Tag("My_LW_Fighter.txt?tag=Skin_Name"));
  EXPECT_EQ(Part(look, "eyes"), Tag("My_LW_Fighter.txt?tag=Eyes_Name"));
  EXPECT_EQ(Part(look, "normal map"), Tag("My_LW_Fighter.txt?tag=NormalMap_Name"));
  EXPECT_EQ(Part(look, "gloves"), Tag("My_LW_Fighter.txt?tag=Gloves_Name"));
  EXPECT_NE(look.find("Hair_Long"), std::string::npos);
  EXPECT_NE(look.find("Beard 2"), std::string::npos);
  const float fat = engine::Stores::SaveFiles().LoadFloat("My_LW_Fighter.txt?tag=Fat").ValueOr(-1);
  EXPECT_GT(fat, 0.0f);
  // The preview prints two decimals, so the stored number is formatted likewise: 0.5 becomes
  // "0.50".
  EXPECT_EQ(Part(look, "fat"), engine::Log::Format("{0:F2}", fat));
  // The middleweight's new file.
  engine::SaveFileStore& saves = engine::Stores::SaveFiles();
  // The fallback of -1 keeps a missing tag from passing. The name was typed for the lightweight
  // alone, so this file must have none.
  EXPECT_EQ(saves.LoadInt("My_MW_Fighter.txt?tag=ColorEnum").ValueOr(-1), 15);
  EXPECT_FALSE(saves.Exists("My_MW_Fighter.txt?tag=ShownName"));
}

TEST_F(CustomizationRunTest, ASecondVisitOpensOnTheMiddleweightAndTheFightWearsTheLook) {
  const std::string script = (data_->Path() / "again.txt").string();
  std::ofstream(script) << "clock realtime\n0 wait 10 press \"Main Menu/Customize\"\n"
                           "1 wait 10 press \"Main Page/Lightweight\"\n";
  const runner::RunResult again = RunFrom(Folder(), "MainMenu", script);
  ASSERT_EQ(again.exitCode, 0);
  EXPECT_TRUE(again.scriptFailures.empty()) << e2e::All(again.scriptFailures);
  const std::vector<std::string> events = Events(again);
  // The positions prove the order: the screen opens on the middleweight and the press then brings
  // up the lightweight. A missing lightweight line gives -1 and fails the second check.
  const int middleweight = e2e::Find(events, "Preview My_MW_Fighter on the Muay Thai rig");
  const int lightweight = e2e::Find(events, "Preview My_LW_Fighter on the kickboxing rig: skin Skin_Tan");
  EXPECT_GE(middleweight, 0);
  EXPECT_GT(lightweight, middleweight);
  EXPECT_TRUE(e2e::Has(events, "Identity: a/b\\.. Player"));

  // Starts straight in the fight scene with the custom fighter, so the look must come from the
  // saved files.
  const runner::RunResult fight =
      RunFrom(Folder(), "MMA_GameScene", Repository() + "/content/InputScripts/QuickFight.txt", "My_LW_Fighter");
  const std::string look = Last(fight, "Player's look: ");
  EXPECT_EQ(Part(look, "skin"), "Skin_Tan");
  EXPECT_NE(look.find("Hair_Long"), std::string::npos);
  EXPECT_EQ(fight.errorsLogged, 0);
}
