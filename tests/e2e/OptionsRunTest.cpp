#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/game/GameRunner.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/engine/stores/support/OpenStores.h"

namespace {

using e2e::Repository;

runner::RunResult Play(const std::string& data, const std::string& scene, const std::string& script, double seconds) {
  runner::RunnerOptions o;
  o.dataDir = data;
  o.scene = scene;
  o.contentDir = Repository() + "/content";
  if (!script.empty()) o.inputFile = Repository() + "/content/InputScripts/" + script;
  o.maxGameSeconds = seconds;
  o.logLevel = engine::LogLevel::Error;
  return runner::RunGame(o);
}

// The line that follows the scene's own line: what the scene came up with.
std::string SceneSettings(const runner::RunResult& r, const std::string& scene) {
  const int at = e2e::Find(r.transcript, "] Scene: " + scene);
  if (at < 0 || at + 1 >= static_cast<int>(r.transcript.size())) return "(no scene " + scene + ")";
  return e2e::Events(r.transcript)[static_cast<std::size_t>(at + 1)];
}

}  // namespace

// The main menu's options panel (content/InputScripts/Options.txt) sets ULTRA, sound off and
// music off; the fights on the same data folder after it, each a fresh start, render at full
// scale, silent, with the music loop muted.
TEST(OptionsRunTest, MenuOptionsHoldInTheFightAndAfterARestart) {
  engine::TempDirectory data;
  const std::string folder = data.Path().string();
  const runner::RunResult menu = Play(folder, "MainMenu", "Options.txt", 60.0);
  ASSERT_EQ(menu.exitCode, 0) << e2e::All(menu.transcript);
  EXPECT_TRUE(menu.scriptFailures.empty()) << menu.scriptFailures.front();
  EXPECT_EQ(SceneSettings(menu, "MainMenu"), "Options: render scale 1.00, volume 1, music on");
  for (const char* line : {"Options: quality HIGH", "Options: quality ULTRA", "Options: sound OFF",
                           "Options: music OFF", "Options panel closed"}) {
    EXPECT_TRUE(e2e::Has(menu.transcript, line)) << line;
  }
  {
    engine::OpenStores stores(folder);
    EXPECT_EQ(engine::Stores::Prefs().GetInt("Options_QualitySetting"), 4);
    EXPECT_EQ(engine::Stores::Prefs().GetInt("Options_SoundSetting"), 1);
    EXPECT_EQ(engine::Stores::Prefs().GetInt("Options_MusicSetting"), 1);
  }

  for (int start = 1; start <= 2; ++start) {
    const runner::RunResult fight = Play(folder, "MMA_GameScene", "", 5.0);
    EXPECT_EQ(SceneSettings(fight, "MMA_GameScene"), "Options: render scale 1.00, volume 0, music muted")
        << "start " << start << "\n"
        << e2e::All(fight.transcript);
  }
}
