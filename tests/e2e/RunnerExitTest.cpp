#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "apps/game/DataFolderLock.h"
#include "apps/game/GameRunner.h"
#include "tests/e2e/support/LoopbackServer.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using e2e::Repository;

runner::RunnerOptions Options(const fs::path& data) {
  runner::RunnerOptions o;
  o.dataDir = data.string();
  o.contentDir = Repository() + "/content";
  o.logLevel = engine::LogLevel::Error;
  return o;
}

std::string Script(const fs::path& folder, const std::string& text) {
  const std::string path = (folder / "script.txt").string();
  std::ofstream(path) << text;
  return path;
}

// The runs a new user gets wrong: each is refused before anything is played or written, with
// the one line that says why.
TEST(RunnerExitTest, BadStartsAreRefusedWithExitTwoAndWriteNothing) {
  engine::TempDirectory tmp;
  // A content folder with the fighters but no fight scene values.
  const fs::path partial = tmp.Path() / "partial";
  fs::create_directories(partial / "Fighters");
  fs::copy_file(Repository() + "/content/Fighters/RickyValdez.json", partial / "Fighters/RickyValdez.json");
  fs::copy_file(Repository() + "/content/Fighters/JonahKrell.json", partial / "Fighters/JonahKrell.json");

  struct Case {
    const char* what;
    std::function<void(runner::RunnerOptions&)> change;
    const char* line;
    const char* alsoNamed = "";  // a choice the refusal lists too
  } cases[] = {
      {"missing content", [&](runner::RunnerOptions& o) { o.contentDir = (tmp.Path() / "nope").string(); },
       "no content folder '"},
      {"content without the fight's records", [&](runner::RunnerOptions& o) { o.contentDir = partial.string(); },
       "lacks Scenes/MMA_GameScene.json, NewBoxerAC 1.controller"},
      {"unknown fighter",
       [](runner::RunnerOptions& o) {
         o.scene = "MMA_GameScene";
         o.fighter = "Nobody";
       },
       "no roster fighter named 'Nobody' (--fighter takes one of: ", "JonahKrell, KenjiMorrow"},
      {"unknown opponent",
       [](runner::RunnerOptions& o) {
         o.scene = "MMA_GameScene";
         o.opponent = "../prefs";
       },
       "no roster fighter named '../prefs' (--opponent takes one of:"},
      {"unknown arena",
       [](runner::RunnerOptions& o) {
         o.scene = "MMA_GameScene";
         o.arena = "NoSuchArena";
       },
       "no arena named 'NoSuchArena' (--arena takes one of: SmallArena, ", ", MegaArena, "},
      {"unknown arena on a start before the fight", [](runner::RunnerOptions& o) { o.arena = "Gym"; },
       "no arena named 'Gym'"},
      {"unknown scene", [](runner::RunnerOptions& o) { o.scene = "Lobby"; },
       "no scene named 'Lobby' (--scene takes one of: ", "MMA_GameScene, MainMenu, "},
      {"missing script", [&](runner::RunnerOptions& o) { o.inputFile = (tmp.Path() / "none.txt").string(); },
       "none.txt"},
  };
  for (const Case& c : cases) {
    const fs::path data = tmp.Path() / "data";
    runner::RunnerOptions o = Options(data);
    c.change(o);
    const runner::RunResult r = runner::RunGame(o);
    EXPECT_EQ(r.exitCode, runner::ExitRefused) << c.what;
    EXPECT_NE(r.refusal.find(c.line), std::string::npos) << c.what << ": " << r.refusal;
    EXPECT_NE(r.refusal.find(c.alsoNamed), std::string::npos) << c.what << ": " << r.refusal;
    EXPECT_TRUE(r.transcript.empty()) << c.what;
    EXPECT_FALSE(fs::exists(data)) << c.what << ": the data folder was made";
  }
}

TEST(RunnerExitTest, ASecondRunnerOnOneDataFolderIsRefused) {
  engine::TempDirectory tmp;
  const fs::path data = tmp.Path() / "data";
  fs::create_directories(data);
  runner::RunnerOptions o = Options(data);
  o.scene = "MainMenu";
  {
    runner::DataFolderLock other(data.string());
    ASSERT_TRUE(other.Held()) << other.Error();
    const runner::RunResult r = runner::RunGame(o);
    EXPECT_EQ(r.exitCode, runner::ExitRefused);
    EXPECT_NE(r.refusal.find("another runner is using the data folder"), std::string::npos) << r.refusal;
    EXPECT_FALSE(fs::exists(data / "prefs.txt"));
  }
  // Once the other runner has gone, the folder is free, and a run holds it only while it runs.
  EXPECT_EQ(runner::RunGame(o).exitCode, runner::ExitPlayed);
  EXPECT_TRUE(runner::DataFolderLock(data.string()).Held());
}

// A run that played but not as its script meant: a failed line gives 3, the time limit 4.
TEST(RunnerExitTest, FailedLinesAndTheTimeLimitHaveTheirOwnCodes) {
  engine::TempDirectory tmp;
  struct Case {
    const char* what;
    const char* script;
    double limit;
    int code;
    const char* failure;
  } cases[] = {
      {"played out", "clock realtime\n0 wait 10 press \"Multiplayer Question/No\"\n", 1800.0, runner::ExitPlayed, ""},
      {"a button that does not exist", "clock realtime\n0 press \"Main Menu/No Such Button\"\n", 1800.0,
       runner::ExitScriptFailed, "line 2: "},
      {"a wait that timed out", "clock realtime\n0 wait 2 press \"Canvas/Replay/End\"\n", 1800.0,
       runner::ExitScriptFailed, "was not ready within 2 s"},
      {"the time limit", "clock realtime\n30 press \"Main Menu/Play\"\n", 5.0, runner::ExitTimeLimit, ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    const fs::path folder = tmp.Path() / std::to_string(n++);
    fs::create_directories(folder);
    runner::RunnerOptions o = Options(folder / "data");
    o.scene = "MainMenu";
    o.inputFile = Script(folder, c.script);
    o.maxGameSeconds = c.limit;
    const runner::RunResult r = runner::RunGame(o);
    EXPECT_EQ(r.exitCode, c.code) << c.what << "\n" << e2e::All(r.transcript);
    if (*c.failure != '\0') {
      ASSERT_FALSE(r.scriptFailures.empty()) << c.what;
      EXPECT_NE(r.scriptFailures.front().find(c.failure), std::string::npos) << r.scriptFailures.front();
    }
    if (c.code == runner::ExitTimeLimit) {
      EXPECT_TRUE(e2e::Has(r.transcript, "Stopped: the time limit of 5 s passed"));
    }
  }
}

// A server that takes the connection and never answers: the intro's download ends at its
// time-out, with the game clock kept to the wall clock meanwhile, and the first launch goes on
// to its fight.
TEST(RunnerExitTest, AServerThatNeverAnswersHoldsTheIntroOnlyUntilTheTimeOut) {
  engine::TempDirectory tmp;
  e2e::RawServer stalled("");
  runner::RunnerOptions o = Options(tmp.Path() / "data");
  o.app.gameServerUrl = stalled.BaseUrl();
  o.inputFile = Script(tmp.Path(), "clock realtime\n0 wait 60 press \"OptionsPanel/CloseButton\"\n");
  const auto start = std::chrono::steady_clock::now();
  const runner::RunResult r = runner::RunGame(o);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(r.exitCode, runner::ExitPlayed) << e2e::All(r.transcript);
  EXPECT_GE(stalled.Accepted(), 1);
  const int failed = e2e::Find(r.transcript, "Intro: the intro download failed");
  ASSERT_GE(failed, 0) << e2e::All(r.transcript);
  EXPECT_GE(e2e::Find(r.transcript, "Scene: MMA_GameScene", failed), 0);
  // The download waited its 15 s of wall time, and the game clock did not run ahead of the wall
  // clock meanwhile (on a busy machine it may lag behind it).
  EXPECT_GE(wall, 14.5);
  const double failedAt = std::stod(r.transcript[static_cast<std::size_t>(failed)].substr(1));
  EXPECT_LE(failedAt, wall + 1.0);
  EXPECT_LT(failedAt, 20.0);
}

}  // namespace
