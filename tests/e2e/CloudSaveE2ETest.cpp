// The cloud save and the version check against the real game server on a loopback port.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/BuildInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/services/DiagnosticsConsole.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cloud_save/UploadDB.h"
#include "game/scenes/MainMenuScene.h"
#include "game/sync/CheckVersion.h"
#include "game/sync/ServerCall.h"
#include "game/sync/SyncIndicator.h"
#include "game/sync/SyncLog.h"
#include "tests/e2e/support/LoopbackServer.h"
#include "tests/e2e/support/WallClockDriver.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/game/cloud_save/PayloadFixture.h"
#include "tests/game/support/GameContentFixture.h"

namespace {

namespace fs = std::filesystem;
using game::SyncIndicator;
using game::SyncStatus;
using game::UploadDB;

// Every file of the save-file folder with its bytes.
std::map<std::string, std::string> SaveFileBytes(const std::string& folder) {
  // The result is empty when the folder does not exist, so a caller that compares two results must
  // first make sure that one of them holds files. Keys are bare file names; comparing two maps
  // shows an added, a removed or a changed file alike.
  std::map<std::string, std::string> files;
  const fs::path saves = fs::path(folder) / engine::Stores::SaveFolderName;
  if (!fs::exists(saves)) return files;
  for (const auto& entry : fs::directory_iterator(saves)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

// The stores, the network settings, the scene manager and the sync log are reached through static
// calls, so the tests share them. The constructor sets them up for each test; a test then names
// its server with UseServer before it creates a runner or a version check.
class CloudSaveE2E : public ::testing::Test {
 protected:
  CloudSaveE2E() : content("MainMenu"), driver(content.engine) {
    engine::SceneManager::RegisterScene("Multiplayer", [] {});
    engine::Network::Reset();  // the real transport
    engine::DiagnosticsConsole::Reset();
    engine::BuildInfo::SetDevelopmentBuild(true);
    game::SyncLog::Init();
  }
  // This body runs before the members are destroyed, so the network is reset while the engine in
  // content still exists.
  ~CloudSaveE2E() override { engine::Network::Reset(); }

  void UseServer(const std::string& base) { engine::Network::Settings().gameServerBaseUrl = base; }

  // The main menu's runner, as the scene carries it.
  UploadDB* MainMenuRunner() {
    auto* runner = engine::GameObject::Create("UploadDB")->AddComponent<UploadDB>();
    runner->restoreOnFirstOnline = true;
    return runner;
  }
  // The frame comes first because a runner that was just added may not have begun its run:
  // syncRunning would still be false and the wait would end at once. A false result means the time
  // ran out with the run still going.
  bool Finished(UploadDB* runner, float seconds = 30.0f) {
    driver.Frames(1);
    return driver.Until([runner] { return !runner->syncRunning; }, seconds);
  }
  SyncIndicator& Indicator() { return *SyncIndicator::Current(); }
  // Reinstall on the same device: every file but the identifier (and the sync log) is gone.
  void Reinstall() {
    // The folder name is read while the stores are open. They are closed before the files go and
    // opened again afterwards, so no value held in memory outlives the deletion.
    const std::string folder = content.stores.Folder();
    engine::Stores::Close();
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      // rfind with position 0 matches at the start of the name alone: "sync_log.txt" is kept,
      // "old_sync_log" is deleted.
      if (name == engine::Stores::DeviceIdFileName || name.rfind("sync_log", 0) == 0) continue;
      fs::remove_all(entry.path());
    }
    engine::Stores::Open(folder);
  }

  // The order matters: members are built in the order of declaration, and driver takes
  // content.engine in its constructor. Destruction goes the other way, so the driver goes first.
  gametest::GameContentFixture content;
  e2e::WallClockDriver driver;
  engine::TempDirectory serverFolder;
};

TEST_F(CloudSaveE2E, BackUpPushTwiceReinstallAndRestoreEveryValue) {
  e2e::LoopbackServer server(serverFolder.Path().string());
  ASSERT_TRUE(server.Running()) << server.Output();
  UseServer(server.BaseUrl());
  const std::string id = engine::Stores::Device().Value();

  // A first visit of the main menu on a device the server does not know.
  UploadDB* runner = MainMenuRunner();
  ASSERT_TRUE(Finished(runner));
  EXPECT_EQ(runner->logRun->Result, SyncStatus::Result::Created);
  EXPECT_EQ(Indicator().dialogTitle->GetText(), SyncIndicator::BackedUpText);
  driver.Frames(200);

  // Progress, pushed on a device running at 25 frames a second (so the run lasts long enough
  // for the chip to show); a second push during the run merges into one re-run with newer
  // progress.
  e2e::WallClockDriver slow(content.engine, 0.04f);
  gametest::Progress::Write();
  // A copy, because the variable runner points to another object after the reinstall, while both
  // snapshots must use the same keys.
  const std::vector<std::string> keys = runner->PlayerPrefStrings;
  runner->UpdateDB();
  // Read right after the first push, as the base for the count below: three calls of UpdateDB must
  // give two runs, firstRun and firstRun + 1.
  const int firstRun = runner->logRun->Id;
  slow.Frames(3);
  // Changed while the first run is under way, so it is the re-run that has to carry 99999 to the
  // server; the restore at the end proves that it did.
  engine::Stores::Prefs().SetInt("Gold", 99999);
  runner->UpdateDB();
  runner->UpdateDB();
  bool saved = false;
  // saved latches the Done state, since the chip may have moved on by the time the run ends. The
  // wait needs both: Done seen at some point, and no run left.
  slow.Until(
      [&] {
        saved = saved || Indicator().State() == SyncIndicator::ChipState::Done;
        return saved && !runner->syncRunning;
      },
      30.0f);
  EXPECT_TRUE(saved) << "the chip said " << SyncIndicator::SavedText;
  EXPECT_EQ(Indicator().chipLabel->GetText(), SyncIndicator::SavedText);
  EXPECT_EQ(runner->logRun->Id, firstRun + 1) << "one re-run";
  EXPECT_EQ(runner->logRun->Result, SyncStatus::Result::Ok);
  engine::Stores::FlushAll();
  const auto before = gametest::Progress::Snapshot(keys);
  // Makes sure the snapshot holds the newer value; otherwise the comparison after the restore
  // could pass with old progress.
  ASSERT_EQ(std::get<std::int32_t>(before.at("prefs").at("Gold")), 99999);

  // Reinstall, then the main menu restores the row.
  Reinstall();
  engine::SceneManager::LoadScene("MainMenu");
  driver.Frames(1);
  // The default -1 comes back only if the key is gone, so a Gold value found later must have come
  // from the server.
  ASSERT_EQ(engine::Stores::Prefs().GetInt("Gold", -1), -1);
  runner = MainMenuRunner();
  ASSERT_TRUE(Finished(runner));
  EXPECT_EQ(runner->logRun->Result, SyncStatus::Result::Ok);
  EXPECT_EQ(Indicator().dialogTitle->GetText(), SyncIndicator::RestoredText);
  // Closing and opening again makes the snapshot read what reached the files, not what the restore
  // left in memory.
  engine::Stores::Close();
  engine::Stores::Open(content.stores.Folder());
  const auto after = gametest::Progress::Snapshot(keys);
  // Goes through the old snapshot alone, so tags that exist only after the restore are no failure.
  // The count check comes before at(), which would throw on a missing key.
  for (const auto& [file, tags] : before) {
    for (const auto& [tag, value] : tags) {
      ASSERT_TRUE(after.count(file) && after.at(file).count(tag)) << file << "?tag=" << tag;
      EXPECT_TRUE(after.at(file).at(tag) == value) << file << "?tag=" << tag;
    }
  }
  EXPECT_EQ(engine::Stores::Prefs().GetInt("FirstTimeOnline"), 1);

  std::ifstream log(fs::path(content.stores.Folder()) / game::SyncLog::FileName);
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  // This entry is from the first visit, before the reinstall; it is still there because Reinstall
  // skips names that begin with sync_log.
  EXPECT_NE(text.find("END ok (row created)"), std::string::npos);
  EXPECT_EQ(text.find(id), std::string::npos) << "the identifier is never in the log";
}

TEST_F(CloudSaveE2E, ServerDownSlowOrGarbageLeavesTheSaveFilesAlone) {
  gametest::Progress::Write();
  engine::Stores::FlushAll();
  engine::Stores::Prefs().SetInt("FirstTimeOnline", 1);
  const auto files = SaveFileBytes(content.stores.Folder());
  // Two empty maps would compare equal, and the checks in the loop would then prove nothing.
  ASSERT_FALSE(files.empty());
  // A complete answer with status 200 and a body of exactly 13 bytes, so the transport succeeds
  // and the run has to fail on the content.
  e2e::RawServer garbage("HTTP/1.1 200 OK\r\nContent-Length: 13\r\nConnection: close\r\n\r\n<html>oops</>");
  e2e::RawServer held("");
  struct Case {
    const char* name;
    std::string base;
    bool pull;
    float seconds;
  };
  const Case cases[] = {
      {"down, push", "http://127.0.0.1:" + std::to_string(e2e::ClosedPort()) + "/varnok/", false, 30},
      {"down, pull", "http://127.0.0.1:" + std::to_string(e2e::ClosedPort()) + "/varnok/", true, 30},
      {"garbage, pull", garbage.BaseUrl(), true, 30},
      {"garbage, push", garbage.BaseUrl(), false, 30},
      {"held past the time-out, push", held.BaseUrl(), false, 60},
  };
  // restoreOnFirstOnline is not set here: each case starts its own run on this one runner.
  UploadDB* runner = engine::GameObject::Create("UploadDB")->AddComponent<UploadDB>();
  driver.Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseServer(c.base);
    c.pull ? runner->UpdateDB_MainMenu() : runner->UpdateDB();
    ASSERT_TRUE(Finished(runner, c.seconds));
    EXPECT_EQ(runner->logRun->Result, SyncStatus::Result::Failed);
    if (c.pull) {
      EXPECT_EQ(Indicator().dialogTitle->GetText(), SyncIndicator::RestoreFailedText);
      Indicator().CloseDialog();
    } else {
      EXPECT_EQ(Indicator().chipLabel->GetText(), SyncIndicator::NotSavedText);
    }
    // Flushed first, so that a change a failed run had made in memory would reach the files and
    // show up in the comparison.
    engine::Stores::FlushAll();
    EXPECT_EQ(SaveFileBytes(content.stores.Folder()), files);
    driver.Frames(400);
  }
  EXPECT_EQ(held.Accepted(), 3) << "three tries, each timed out";
}

TEST_F(CloudSaveE2E, VersionCheckAndServerCalls) {
  e2e::LoopbackServer server(serverFolder.Path().string());
  ASSERT_TRUE(server.Running()) << server.Output();
  UseServer(server.BaseUrl());
  auto makeCheck = [] {
    engine::GameObject* menu = engine::GameObject::Create("MainMenuPanel");
    auto* check = menu->AddComponent<game::CheckVersion>();
    check->log = engine::GameObject::Create("Log")->AddComponent<engine::Text>();
    return check;
  };
  game::CheckVersion* check = makeCheck();
  // The captured pointer is copied into the lambda, so giving check a new object later does not
  // affect this wait.
  ASSERT_TRUE(driver.Until([check] { return check->latestVersion; }, 5.0f)) << "the server is at the build's version";
  check->CheckBuildVersion("Multiplayer");
  ASSERT_TRUE(driver.Until([] { return engine::SceneManager::ActiveSceneName() == "Multiplayer"; }, 5.0f));

  ASSERT_TRUE(server.Admin({"set-version", "9.9.9"}));
  engine::SceneManager::LoadScene("MainMenu");
  driver.Frames(1);
  // A new check is needed after the version changed and the scene was loaded again: the earlier
  // one already had its answer.
  check = makeCheck();
  // Waits on the number because latestVersion is expected to stay false and could not tell an
  // answer from none. "9.9.9" is read as 999; if the time runs out, the next line fails.
  driver.Until([check] { return check->currentVersionInt != 0; }, 5.0f);
  EXPECT_EQ(check->currentVersionInt, 999);
  EXPECT_FALSE(check->latestVersion);
  check->CheckBuildVersion("Multiplayer");
  EXPECT_EQ(check->log->GetText(), game::CheckVersion::UpdateNeededText);

  // Server calls: a load and a save that the predicate refuses.
  engine::HttpForm misc;
  misc.AddField("type", "game_version");
  auto load = game::ServerCall::Load(check, "mp_misc.php", misc, true);
  engine::HttpForm dev;
  dev.AddField("boxing_device_id", engine::Stores::Device().Value());
  // The predicate accepts "1" alone and the server answers "0". The refused call must still
  // finish, with ok() true and the answer kept in text().
  auto save =
      game::ServerCall::Save(check, "mp_developer.php", dev, [](const std::string& answer) { return answer == "1"; });
  driver.Until([&] { return load->IsDone() && save->IsDone(); }, 20.0f);
  EXPECT_TRUE(load->ok());
  EXPECT_NE(load->text().find("9.9.9"), std::string::npos);
  EXPECT_TRUE(save->ok());
  EXPECT_EQ(save->text(), "0");
}

TEST_F(CloudSaveE2E, TheMainMenuBacksUpANewInstallAndItsMultiplayerEntryOpensTheLobby) {
  e2e::LoopbackServer server(serverFolder.Path().string());
  ASSERT_TRUE(server.Running()) << server.Output();
  UseServer(server.BaseUrl());
  game::MainMenuScene::Register();
  engine::SceneManager::LoadScene("MainMenu");
  driver.Frames(2);
  engine::GameObject* runnerObject = engine::GameObject::Find("UploadDB");
  ASSERT_NE(runnerObject, nullptr);
  UploadDB* runner = runnerObject->GetComponent<UploadDB>();
  // Checked before Finished, which would also return true if no run had ever started.
  ASSERT_TRUE(runner->syncRunning) << "a new install pulls first";
  ASSERT_TRUE(Finished(runner));
  EXPECT_EQ(Indicator().dialogTitle->GetText(), SyncIndicator::BackedUpText);
  auto* check = engine::GameObject::Find("MainMenu")->GetComponent<game::CheckVersion>();
  // The press has to wait for the version answer, since the menu opens the lobby only from a build
  // known to be the latest.
  ASSERT_TRUE(driver.Until([check] { return check->latestVersion; }, 5.0f));
  engine::GameObject::Find("Multiplayer")->GetComponent<engine::Button>()->Press();
  EXPECT_TRUE(driver.Until([] { return engine::SceneManager::ActiveSceneName() == "Multiplayer"; }, 5.0f));
}

}  // namespace
