#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "game/common/FighterSaveFile.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/ChildProcess.h"
#include "tests/engine/core/support/TempDirectory.h"

namespace {

using namespace std::chrono_literals;

// What the first-launch fight left when its board was left: the flow finished, its reward paid.
constexpr std::int32_t kFightSilver = 275;
constexpr std::int32_t kFightGold = 210;

const char* const kCustomFighters[] = {"My_LW_Fighter", "My_Multiplayer_Fighter"};

void Seed(const std::string& folder) {
  std::filesystem::remove_all(folder);
  engine::Engine engine;
  engine::Stores::Open(folder);
  auto& prefs = engine::Stores::Prefs();
  prefs.SetInt("FirstFight_State", 2);
  prefs.SetInt("FirstFight_TutorialPanel", 1);
  prefs.SetInt("Silver", kFightSilver);
  prefs.SetInt("Gold", kFightGold);
  engine::Stores::Close();
}

// The runner from the intro to the main menu, on its own data folder.
engine::ChildProcess StartRunner(const std::string& folder, const std::string& script) {
  return engine::ChildProcess({GAME_RUNNER, "--data", folder, "--content", e2e::Repository() + "/content", "--input",
                               script, "--max-game-seconds", "120", "--log-level", "error"});
}

// Every file of the folder parses; none was set aside as unreadable.
void ExpectEveryFileParses(const std::string& folder, int round) {
  engine::Engine engine;
  engine::LogCapture log;
  engine::Stores::Open(folder);
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder) / "SaveFiles")) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(name.find(".corrupt"), std::string::npos) << "round " << round << ": " << name;
    EXPECT_TRUE(engine::Stores::SaveFiles().Tags(name).Ok()) << "round " << round << ": " << name;
  }
  engine::Stores::Close();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "round " << round << ": " << log.Entries().front().message;
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder) / "prefs.txt.corrupt")) << "round " << round;
}

// After a start that ran to its end: both custom fighters whole and owned, the first run's
// grant paid exactly once.
void ExpectNothingLost(const std::string& folder, int round) {
  engine::Engine engine;
  engine::Stores::Open(folder);
  auto& saves = engine::Stores::SaveFiles();
  for (const char* fighter : kCustomFighters) {
    EXPECT_TRUE(saves.Exists(game::FighterSaveFile::FileOf(fighter))) << "round " << round << ": " << fighter;
    EXPECT_TRUE(game::FighterSaveFile::MissingTags(fighter).empty()) << "round " << round << ": " << fighter;
    EXPECT_TRUE(saves.Exists(std::string("ALL_MY_FIGHTERS.txt?tag=") + fighter))
        << "round " << round << ": " << fighter << " is not owned";
  }
  auto& prefs = engine::Stores::Prefs();
  EXPECT_EQ(prefs.GetInt("VeryFirstTime"), 1) << "round " << round;
  EXPECT_EQ(prefs.GetInt("Silver"), kFightSilver + 2500) << "round " << round;
  EXPECT_EQ(prefs.GetInt("Gold"), kFightGold + 100) << "round " << round;
  engine::Stores::Close();
}

}  // namespace

// The runner killed (SIGKILL) at many points of the main menu's first arrival, each time on a
// folder the first-launch fight has just left: every file still parses, and the next start
// finds both custom fighters whole and owned and has granted the first run's currencies once.
TEST(FirstArrivalKillTest, AKilledFirstArrivalLosesNoFighterAndGrantsOnce) {
  engine::TempDirectory temp;
  const std::string folder = (temp.Path() / "data").string();
  const std::string script = (temp.Path() / "ToTheMenu.txt").string();
  std::ofstream(script) << "0 wait 60 pointer enter \"Main Menu/Play\"\n";
  const std::filesystem::path lightweightFile =
      std::filesystem::path(folder) / "SaveFiles" / game::FighterSaveFile::FileOf("My_LW_Fighter");

  // An unhurried start first: how long a whole start takes here.
  Seed(folder);
  const auto started = std::chrono::steady_clock::now();
  {
    engine::ChildProcess runner = StartRunner(folder, script);
    ASSERT_TRUE(runner.Started());
    ASSERT_EQ(runner.Wait(120s), 0) << runner.Output();
  }
  const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  ExpectNothingLost(folder, -1);

  std::mt19937 random(44);
  int killed = 0;
  for (int round = 0; round < 24; ++round) {
    Seed(folder);
    {
      engine::ChildProcess runner = StartRunner(folder, script);
      ASSERT_TRUE(runner.Started());
      if (round % 3 == 2) {
        // Anywhere in the start.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<long>(0, whole.count())(random)));
      } else {
        // Close after the menu's first durable write: its fighter files and their ownership.
        const auto until = std::chrono::steady_clock::now() + 60s;
        while (!std::filesystem::exists(lightweightFile) && std::chrono::steady_clock::now() < until) {
          std::this_thread::sleep_for(100us);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
      }
      if (runner.Kill()) ++killed;
    }
    ExpectEveryFileParses(folder, round);
    {
      engine::ChildProcess runner = StartRunner(folder, script);
      ASSERT_TRUE(runner.Started());
      ASSERT_EQ(runner.Wait(120s), 0) << "round " << round << ": the next start failed\n" << runner.Output();
    }
    ExpectNothingLost(folder, round);
  }
  EXPECT_GT(killed, 16) << "most rounds must end in a kill, not in a finished start";
}
