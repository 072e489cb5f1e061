#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/game/GameRunner.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/engine/stores/support/OpenStores.h"

namespace {

using e2e::Repository;

// The scenes a run went through, in order.
std::vector<std::string> Scenes(const runner::RunResult& r) {
  std::vector<std::string> scenes;
  for (const std::string& line : r.transcript) {
    const auto at = line.find("] Scene: ");
    if (at != std::string::npos) scenes.push_back(line.substr(at + 9));
  }
  return scenes;
}

bool Has(const runner::RunResult& r, const std::string& text) {
  return e2e::Has(r.transcript, text);
}

runner::RunResult Start(const std::string& data, const std::string& script) {
  runner::RunnerOptions o;
  o.dataDir = data;
  o.contentDir = Repository() + "/content";
  o.inputFile = Repository() + "/content/InputScripts/" + script;
  o.seed = 9;  // `make run`'s
  o.logLevel = engine::LogLevel::Error;
  return runner::RunGame(o);
}

}  // namespace

// Two starts on one data folder: the first launch (`make run`) goes from the intro through the
// first-launch fight to the main menu; the second goes from the intro straight to the menu.
// One test, so that the whole fight is played once.
TEST(FirstLaunchTest, IntroFirstFightMenuThenStraightToTheMenu) {
  engine::TempDirectory data;
  const runner::RunResult first = Start(data.Path().string(), "FirstLaunch.txt");
  ASSERT_EQ(first.exitCode, 0);
  EXPECT_TRUE(first.menuReached);
  EXPECT_FALSE(first.timedOut);
  EXPECT_TRUE(first.scriptFailures.empty()) << first.scriptFailures.front();
  EXPECT_EQ(Scenes(first), (std::vector<std::string>{"IntroScene", "MMA_GameScene", "MainMenu"}));
  EXPECT_TRUE(Has(first, "Intro: the app's intro plays (a touch or key ends it)"));
  EXPECT_FALSE(Has(first, "Intro: the saved intro plays")) << "offline: no intro to download";
  EXPECT_TRUE(Has(first, "Board: exit buttons shown"));
  // The demo fight shows a knock-down with its count before the knock-out.
  EXPECT_TRUE(Has(first, "Knock-down: the opponent is down"));
  EXPECT_TRUE(Has(first, "Count: 4"));
  EXPECT_TRUE(Has(first, "Fight over: the player wins by knock-out"));
  EXPECT_TRUE(Has(first, "Pop-up: Tutorial Offer"));
  EXPECT_TRUE(Has(first, "Pop-up: Multiplayer Question"));

  // What the first launch saved: the fight finished, the tutorial offer due, the quick fight's
  // rewards, the probe's folder.
  {
    engine::OpenStores stores(data.Path().string());
    engine::PreferenceStore& prefs = engine::Stores::Prefs();
    EXPECT_EQ(prefs.GetInt("FirstFight_State"), 2);
    EXPECT_EQ(prefs.GetInt("FirstFight_TutorialPanel"), 1);
    EXPECT_EQ(prefs.GetString("Map"), "MegaArena");
    EXPECT_GT(prefs.GetInt("Silver"), 0);
    EXPECT_EQ(engine::Stores::SaveFiles().LoadString("Current_GameMode.txt?tag=Name").ValueOr(""), "QuickFight");
  }
  EXPECT_TRUE(std::filesystem::is_directory(data.Path() / "MY FOLDER"));

  const runner::RunResult second = Start(data.Path().string(), "ToTheMenu.txt");
  ASSERT_EQ(second.exitCode, 0);
  EXPECT_TRUE(second.menuReached);
  EXPECT_TRUE(second.scriptFailures.empty()) << second.scriptFailures.front();
  EXPECT_EQ(Scenes(second), (std::vector<std::string>{"IntroScene", "MainMenu"}));
  EXPECT_LT(second.unscaledSeconds, 5.0) << "the shipped intro and the menu's first second";
  EXPECT_TRUE(Has(second, "Pop-up: Tutorial Offer")) << "until it is answered";
}
