#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/Network.h"
#include "engine/net/WallClockDriver.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "game/cloud_save/UploadDB.h"
#include "game/sync/CheckVersion.h"
#include "game/sync/SyncIndicator.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/game/sync/SyncFixture.h"

namespace {

using game::SyncStatus;

// The game server's three endpoints of the cloud save and the version check, each met by a
// hostile server on loopback through the real HTTP client. The base address names the fault
// and the endpoint it hits ("/<fault>/<file>/varnok/"); the other endpoints answer well.
class HostileServerTest : public ::testing::Test {
 protected:
  HostileServerTest() : sync("MainMenu", false), driver(sync.engine, 0.02f) {
    engine::SceneManager::RegisterScene("MainMenu", [] {});
    engine::Network::UseTransport(std::make_unique<engine::CurlTransport>());
    elsewhere.Server().set_pre_routing_handler([this](const httplib::Request&, httplib::Response& res) {
      ++elsewhereHits;  // a redirect followed to another port would land here with the form
      res.set_content("[{\"type\":\"game_version\",\"value\":\"0.0.1\"}]", "text/plain");
      return httplib::Server::HandlerResponse::Handled;
    });
    elsewhere.Start();
    hostile.Server().Post(
        R"(/(\w+)/([\w.]+)/varnok/([\w.]+))", [this](const httplib::Request& req, httplib::Response& res) {
          const std::string fault = req.matches[1], target = req.matches[2], file = req.matches[3];
          if (file != target) {
            res.set_content(file == "get.php"      ? "User does not exists"
                            : file == "upload.php" ? "ok"
                                                   : "[{\"type\":\"game_version\",\"value\":\"1.2.3\"}]",
                            "text/plain");
          } else if (fault == "redirect307" || fault == "redirect308") {
            res.set_redirect(elsewhere.Url(req.path), fault == "redirect307" ? 307 : 308);
          } else if (fault == "endless") {
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
              const std::string chunk(256 * 1024, '[');
              return sink.write(chunk.data(), chunk.size());
            });
          } else if (fault == "reset") {
            // Promises a megabyte, sends a few bytes and closes the connection.
            res.set_content_provider(1 << 20, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
              sink.write("[{\"Dev", 6);
              return false;
            });
          } else if (fault == "error500") {
            res.status = 500;
            res.set_content("ok", "text/plain");
          } else {
            res.set_content(std::string("\x01\x02<html>ok</html>\xff", 18), "text/plain");
          }
        });
    hostile.Start();
  }

  void AimAt(const std::string& fault, const std::string& file) {
    engine::Network::Settings().gameServerBaseUrl = hostile.Url("/" + fault + "/" + file + "/varnok/");
  }

  gametest::SyncFixture sync;
  engine::WallClockDriver driver;
  std::atomic<int> elsewhereHits{0};
  engine::LoopbackServer elsewhere;
  engine::LoopbackServer hostile;
};

const char* const kFaults[] = {"redirect307", "redirect308", "endless", "reset", "error500", "garbage"};

// get.php during a main-menu restore and upload.php during a push: every fault fails the run
// with a warning, nothing is applied or counted as backed up, the device's progress is kept.
TEST_F(HostileServerTest, TheCloudSaveKeepsTheDevicesProgressOnEveryFault) {
  game::UploadDB* runner = engine::GameObject::Create("UploadDB")->AddComponent<game::UploadDB>();
  driver.Frames(1);
  // The control: a server without a fault backs the progress up.
  AimAt("none", "none");
  runner->UpdateDB_MainMenu();
  ASSERT_TRUE(driver.Until([&] { return runner->logRun->Ended; }, 30.0f));
  ASSERT_EQ(runner->logRun->Result, SyncStatus::Result::Created);
  game::SyncIndicator::Current()->CloseDialog();
  for (const char* file : {"get.php", "upload.php"}) {
    for (const char* fault : kFaults) {
      SCOPED_TRACE(std::string(file) + " " + fault);
      engine::Stores::Prefs().SetInt("Gold", 5);
      engine::Stores::Prefs().DeleteKey("FirstTimeOnline");
      AimAt(fault, file);
      engine::LogCapture log;
      std::string(file) == "get.php" ? runner->UpdateDB_MainMenu() : runner->UpdateDB();
      game::SyncLog::RunHandle run = runner->logRun;
      ASSERT_TRUE(driver.Until([&] { return run->Ended; }, 120.0f)) << "the run never ended";
      EXPECT_EQ(run->Result, SyncStatus::Result::Failed);
      EXPECT_EQ(engine::Stores::Prefs().GetInt("Gold"), 5);
      EXPECT_FALSE(engine::Stores::Prefs().HasKey("FirstTimeOnline")) << "no row was made or restored";
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string("Cloud save")));
      driver.Until([&] { return !runner->syncRunning; }, 10.0f);
      game::SyncIndicator::Current()->CloseDialog();
    }
  }
  EXPECT_EQ(elsewhereHits.load(), 0) << "the device id or the save went to another server";
}

// mp_misc.php: every fault leaves multiplayer locked and logs why.
TEST_F(HostileServerTest, TheVersionCheckLocksMultiplayerOnEveryFault) {
  AimAt("none", "none");  // the control: a current build is let in
  game::CheckVersion* current = engine::GameObject::Create("Menu")->AddComponent<game::CheckVersion>();
  current->appVersion = "1.2.3";
  ASSERT_TRUE(driver.Until([&] { return current->latestVersion; }, 30.0f));
  for (const char* fault : kFaults) {
    SCOPED_TRACE(fault);
    AimAt(fault, "mp_misc.php");
    game::CheckVersion* check = engine::GameObject::Create("Menu")->AddComponent<game::CheckVersion>();
    check->appVersion = "1.2.3";
    engine::LogCapture log;
    ASSERT_TRUE(driver.Until([&] { return log.Contains(engine::LogLevel::Warning, "Version check"); }, 60.0f));
    EXPECT_FALSE(check->latestVersion);
    engine::Object::Destroy(&check->GetGameObject());
  }
  EXPECT_EQ(elsewhereHits.load(), 0);
}

}  // namespace
