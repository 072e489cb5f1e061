#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "apps/game/GameRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/stores/Stores.h"
#include "game/common/FirstFight.h"
#include "tests/e2e/support/LoopbackServer.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/TempDirectory.h"

namespace {

namespace fs = std::filesystem;
using e2e::Repository;

// A data folder after the first launch's fight: the next start goes from the intro to the menu,
// where the cloud save's restore and the version check begin.
void AfterTheFirstFight(const fs::path& data) {
  engine::Engine engine;
  engine::Stores::Open(data.string());
  game::FirstFight::Begin();
  game::FirstFight::Finish();
  engine::Stores::Close();
}

runner::RunnerOptions SecondStart(const fs::path& data) {
  runner::RunnerOptions o;
  o.dataDir = data.string();
  o.contentDir = Repository() + "/content";
  o.inputFile = Repository() + "/content/InputScripts/ToTheMenu.txt";
  o.logLevel = engine::LogLevel::Error;
  return o;
}

// Without --server the runner is offline: nothing is sent, and the menu meets the cloud save's
// failure as a player without a connection does (the restore dialog says so, progress is kept),
// with no warning of a failed connection.
TEST(ServerAddressRunTest, OfflineTheRunnerSendsNothing) {
  engine::TempDirectory data;
  AfterTheFirstFight(data.Path());
  engine::LogCapture log;
  const runner::RunResult r = runner::RunGame(SecondStart(data.Path()));
  ASSERT_EQ(r.exitCode, runner::ExitPlayed) << e2e::All(r.scriptFailures) << e2e::All(r.transcript);
  EXPECT_TRUE(r.menuReached);
  EXPECT_EQ(r.requestsSent, 0u);
  EXPECT_TRUE(e2e::Has(r.transcript, "Restore: RESTORING YOUR PROGRESS"));
  EXPECT_TRUE(e2e::Has(r.transcript, "Restore: COULDN'T REACH THE SERVER"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << log.Entries().front().message;
  EXPECT_FALSE(log.Contains("Failed to connect"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Version check: mp_misc.php failed (No server address)"));

  // The progress stays on the device.
  engine::Engine engine;
  engine::Stores::Open(data.Path().string());
  EXPECT_EQ(engine::Stores::Prefs().GetInt("FirstFight_State"), 2);
  engine::Stores::Close();
}

// With --server the same start restores from the loopback game server and checks the version.
TEST(ServerAddressRunTest, WithAServerTheStartTalksToIt) {
  engine::TempDirectory data;
  fs::create_directories(data.Path() / "server");
  e2e::LoopbackServer server((data.Path() / "server").string());
  ASSERT_TRUE(server.Running()) << server.Output();
  fs::create_directories(data.Path() / "game");
  AfterTheFirstFight(data.Path() / "game");
  runner::RunnerOptions o = SecondStart(data.Path() / "game");
  o.app.gameServerUrl = "http://127.0.0.1:" + std::to_string(server.Port());
  engine::LogCapture log;
  const runner::RunResult r = runner::RunGame(o);
  ASSERT_EQ(r.exitCode, runner::ExitPlayed) << e2e::All(r.scriptFailures) << e2e::All(r.transcript);
  EXPECT_TRUE(r.menuReached);
  EXPECT_GE(r.requestsSent, 2u);  // get.php and mp_misc.php at least
  EXPECT_FALSE(e2e::Has(r.transcript, "Restore: COULDN'T REACH THE SERVER")) << e2e::All(r.transcript);
  EXPECT_FALSE(log.Contains("No server address"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Version check"));
}

}  // namespace
