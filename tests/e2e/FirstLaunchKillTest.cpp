#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/stores/DurableWriteFault.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "game/common/FighterSaveFile.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/ChildProcess.h"
#include "tests/engine/core/support/TempDirectory.h"

namespace {

using namespace std::chrono_literals;
using engine::DurableWriteFault;

const char* const kCustomFighters[] = {"My_LW_Fighter", "My_Multiplayer_Fighter"};
// What the first launch grants and pays: the first run's currencies and the first fight's reward.
const char* const kPaidKeys[] = {"Silver",         "Gold",           "Experience",      "Experience_Level",
                                 "AbillityPoints", "Boosts",         "TrainingTickets", "FirstFight_State",
                                 "VeryFirstTime",  "Created_Fighter"};

std::string Script(const char* name) {
  return e2e::Repository() + "/content/InputScripts/" + name;
}

// The first launch of content/InputScripts/FirstLaunch.txt with shorter repeats: on seed 2 the
// opponent is knocked out in round 1, and the run ends once the menu is up.
constexpr const char* kFirstLaunch = R"(clock realtime
0    wait 120 press "OptionsPanel/CloseButton"
0    every 0.35 for 100 press "Attacks/Jab"
0.2  every 0.9 for 100 press "Attacks/Hook"
0.6  every 1.3 for 100 press "Attacks/Uppercut"
0.1  every 0.5 for 100 press "SuperPunchBtn1"
0.3  every 0.5 for 100 press "SuperPunchBtn2"
0.7  wait 10 joystick Movement 1 0 1 100
1    wait 900 press "ReplayPanel/EndReplay"
1.1  wait 300 press "RematchGO/Leave"
)";

// The runner on its own data folder, on seed 2, with further options.
engine::ChildProcess StartRunner(const std::string& folder, const std::string& script,
                                 std::vector<std::string> more = {}) {
  std::vector<std::string> args{GAME_RUNNER, "--data",      folder,   "--content", e2e::Repository() + "/content",
                                "--input",   script,        "--seed", "2",         "--max-game-seconds",
                                "900",       "--log-level", "error"};
  args.insert(args.end(), more.begin(), more.end());
  return engine::ChildProcess(std::move(args));
}

std::map<std::string, std::int32_t> Paid(const std::string& folder) {
  engine::Engine engine;
  engine::Stores::Open(folder);
  std::map<std::string, std::int32_t> paid;
  for (const char* key : kPaidKeys) paid[key] = engine::Stores::Prefs().GetInt(key);
  engine::Stores::Close();
  return paid;
}

// Every file of the folder parses; none is set aside as unreadable, no store logs an error.
void ExpectEveryFileParses(const std::string& folder, const std::string& round) {
  engine::Engine engine;
  engine::LogCapture log;
  engine::Stores::Open(folder);
  const std::filesystem::path saves = std::filesystem::path(folder) / "SaveFiles";
  if (std::filesystem::is_directory(saves)) {
    for (const auto& entry : std::filesystem::directory_iterator(saves)) {
      const std::string name = entry.path().filename().string();
      EXPECT_EQ(name.find(".corrupt"), std::string::npos) << round << ": " << name;
      EXPECT_TRUE(engine::Stores::SaveFiles().Tags(name).Ok()) << round << ": " << name;
    }
  }
  engine::Stores::Prefs().GetInt("FirstFight_State");  // the preferences read, under the capture
  engine::Stores::Close();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << round << ": " << log.Entries().front().message;
  for (const char* store : {"prefs.txt.corrupt", "plain_prefs.txt.corrupt", "device_id.corrupt"}) {
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder) / store)) << round << ": " << store;
  }
}

// Both custom fighters whole and owned.
void ExpectFightersOwned(const std::string& folder, const std::string& round) {
  engine::Engine engine;
  engine::Stores::Open(folder);
  auto& saves = engine::Stores::SaveFiles();
  for (const char* fighter : kCustomFighters) {
    EXPECT_TRUE(saves.Exists(game::FighterSaveFile::FileOf(fighter))) << round << ": " << fighter;
    EXPECT_TRUE(game::FighterSaveFile::MissingTags(fighter).empty()) << round << ": " << fighter;
    EXPECT_TRUE(saves.Exists(std::string("ALL_MY_FIGHTERS.txt?tag=") + fighter))
        << round << ": " << fighter << " is not owned";
  }
  engine::Stores::Close();
}

// The next start after a kill that left `folder`. When the first fight's end was saved, its reward
// was saved with it: the start goes straight to the menu and ends as an unbroken first launch
// ends, both custom fighters whole and owned, everything paid once. Otherwise nothing of the
// first launch is paid yet and the start begins the first fight again (the fight itself is the
// unbroken launch's, played by the other checks; the start is stopped there).
void ExpectTheNextStartWorks(const std::string& folder, const std::string& firstLaunch,
                             const std::map<std::string, std::int32_t>& reference, const std::string& round) {
  const std::map<std::string, std::int32_t> left = Paid(folder);
  if (left.at("FirstFight_State") == 2) {
    EXPECT_EQ(left.at("Experience"), reference.at("Experience")) << round << ": the end saved without the reward";
    engine::ChildProcess runner = StartRunner(folder, Script("ToTheMenu.txt"));
    ASSERT_TRUE(runner.Started());
    ASSERT_EQ(runner.Wait(300s), 0) << round << ": the next start failed\n" << runner.Output();
    EXPECT_EQ(runner.Output().find("Scene: MMA_GameScene"), std::string::npos)
        << round << ": the finished first fight was played again";
    ExpectFightersOwned(folder, round);
    EXPECT_EQ(Paid(folder), reference) << round;
    return;
  }
  for (const char* key : {"Silver", "Gold", "Experience", "VeryFirstTime"}) {
    EXPECT_EQ(left.at(key), 0) << round << ": \"" << key << "\" paid before the first fight's end was saved";
  }
  engine::ChildProcess runner = StartRunner(folder, firstLaunch);
  ASSERT_TRUE(runner.Started());
  EXPECT_TRUE(runner.WaitForOutput("Scene: MMA_GameScene", 300s))
      << round << ": the next start did not begin the first fight again\n"
      << runner.Output();
  runner.Kill();
}

// A file tree as names and contents, without the lock and the device identifier (random per run).
std::map<std::string, std::string> Tree(const std::filesystem::path& folder) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = std::filesystem::relative(entry.path(), folder).string();
    if (name == "game.lock" || name == "device_id") continue;
    std::string text;
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    tree[name] = text;
  }
  return tree;
}

}  // namespace

// The fault-injection campaign. One first launch (the intro, the first-launch fight, its results
// board and the main menu's first arrival) runs with a copy of its data folder taken at each of
// its durable writes, just before the write's rename and just after it: what a kill there leaves
// on disk (a kill at a few writes shows the copy is just that). From each copy: every file
// parses, and the next start works, losing no fighter and paying nothing twice.
TEST(FirstLaunchKillTest, AKillAtAnyDurableWriteLosesNoFighterAndPaysNothingTwice) {
  engine::TempDirectory temp;
  const std::string folder = (temp.Path() / "data").string();
  const std::filesystem::path snapshots = temp.Path() / "writes";
  const std::string firstLaunch = (temp.Path() / "FirstLaunch.txt").string();
  std::ofstream(firstLaunch) << kFirstLaunch;

  {
    engine::ChildProcess runner = StartRunner(folder, firstLaunch, {"--snapshot-writes", snapshots.string()});
    ASSERT_TRUE(runner.Started());
    ASSERT_EQ(runner.Wait(600s), 0) << runner.Output();
    EXPECT_NE(runner.Output().find("Fight over: the player wins by knock-out"), std::string::npos) << runner.Output();
  }
  const std::map<std::string, std::int32_t> reference = Paid(folder);
  ASSERT_EQ(reference.at("FirstFight_State"), 2);
  ASSERT_GT(reference.at("Silver"), 2500);
  ExpectFightersOwned(folder, "unbroken");

  std::uint64_t writes = 0;
  while (std::filesystem::is_directory(snapshots / DurableWriteFault::SnapshotName({writes + 1, {}}))) ++writes;
  ASSERT_GT(writes, 10u) << "the first launch writes its stores more often than that";

  std::uint64_t rewardWrite = 0;   // the write that saves the first fight's end
  std::uint64_t fighterWrite = 0;  // the write of the first custom fighter's file
  for (std::uint64_t write = 1; write <= writes; ++write) {
    for (const auto moment : {DurableWriteFault::Moment::BeforeRename, DurableWriteFault::Moment::AfterRename}) {
      const DurableWriteFault::Plan plan{write, moment};
      const std::string round = "a kill at write " + DurableWriteFault::Text(plan);
      std::filesystem::remove_all(folder);
      std::filesystem::copy(snapshots / DurableWriteFault::SnapshotName(plan), folder,
                            std::filesystem::copy_options::recursive);
      ExpectEveryFileParses(folder, round);
      if (moment == DurableWriteFault::Moment::AfterRename) {
        if (rewardWrite == 0 && Paid(folder).at("FirstFight_State") == 2) rewardWrite = write;
        if (fighterWrite == 0 &&
            std::filesystem::exists(std::filesystem::path(folder) / "SaveFiles" / "My_LW_Fighter.txt")) {
          fighterWrite = write;
        }
      }
      ExpectTheNextStartWorks(folder, firstLaunch, reference, round);
    }
  }
  ASSERT_NE(rewardWrite, 0u);
  ASSERT_NE(fighterWrite, 0u);

  // Killed there for real: the folder is the copy's.
  for (const DurableWriteFault::Plan plan :
       {DurableWriteFault::Plan{rewardWrite, DurableWriteFault::Moment::BeforeRename},
        DurableWriteFault::Plan{rewardWrite, DurableWriteFault::Moment::AfterRename},
        DurableWriteFault::Plan{fighterWrite, DurableWriteFault::Moment::AfterRename}}) {
    const std::string round = "killed at write " + DurableWriteFault::Text(plan);
    std::filesystem::remove_all(folder);
    {
      engine::ChildProcess runner =
          StartRunner(folder, firstLaunch, {"--abort-at-write", DurableWriteFault::Text(plan)});
      ASSERT_TRUE(runner.Started());
      EXPECT_FALSE(runner.Wait(600s).has_value()) << round << ": the run did not die\n" << runner.Output();
    }
    EXPECT_EQ(Tree(folder), Tree(snapshots / DurableWriteFault::SnapshotName(plan))) << round;
    ExpectTheNextStartWorks(folder, firstLaunch, reference, round);
  }
}

// The runner killed (SIGKILL) on the results board of the first-launch fight, at points from its
// reward to its exit buttons. Once the reward is saved the fight's end is saved with it: the next
// start goes straight to the menu and pays nothing again. A kill before that save finds the
// fight unpaid and unfinished, and the next start plays it again.
TEST(FirstLaunchKillTest, AKillOnTheFirstFightsBoardNeitherReplaysNorRepaysIt) {
  engine::TempDirectory temp;
  const std::string folder = (temp.Path() / "data").string();
  const std::string firstLaunch = (temp.Path() / "FirstLaunch.txt").string();
  std::ofstream(firstLaunch) << kFirstLaunch;
  {
    engine::ChildProcess runner = StartRunner(folder, firstLaunch);
    ASSERT_TRUE(runner.Started());
    ASSERT_EQ(runner.Wait(600s), 0) << runner.Output();
  }
  const std::map<std::string, std::int32_t> reference = Paid(folder);

  struct Moment {
    const char* line;  // what the board has shown
    std::chrono::milliseconds after;
    bool saved;  // frames after the reward's: its save is done
  };
  const Moment moments[] = {
      {"Reward: ", 0ms, false},
      {"Reward: ", 30ms, false},
      {"Board: exit buttons shown", 0ms, true},
  };
  for (const Moment& moment : moments) {
    const std::string round =
        std::string("a kill at \"") + moment.line + "\" + " + std::to_string(moment.after.count()) + " ms";
    std::filesystem::remove_all(folder);
    {
      engine::ChildProcess runner = StartRunner(folder, firstLaunch);
      ASSERT_TRUE(runner.Started());
      ASSERT_TRUE(runner.WaitForOutput(moment.line, 600s)) << round << "\n" << runner.Output();
      std::this_thread::sleep_for(moment.after);
      ASSERT_TRUE(runner.Kill()) << round << ": the run had ended";
      ASSERT_EQ(runner.Output().find("Scene: MainMenu"), std::string::npos) << round << ": the board was left";
    }
    ExpectEveryFileParses(folder, round);
    EXPECT_TRUE(Paid(folder).at("FirstFight_State") == 2 || !moment.saved)
        << round << ": the reward's frame has passed, its save not";
    ExpectTheNextStartWorks(folder, firstLaunch, reference, round);
  }
}
