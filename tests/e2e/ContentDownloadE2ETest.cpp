// The content archive against the game server's content host (`--static`) started in this
// process on a loopback port, fetched over libcurl: two starts of the intro on one fresh data
// folder. The first unpacks the archive's nested entry, refuses its escaping and store-named
// entries, shows "DONE", sets "DownloadContent2" and leaves no archive behind; the second, with
// another archive on the host, fetches nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/audio/FullScreenMovie.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Network.h"
#include "engine/stores/AppSettings.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Text.h"
#include "game/cloud_save/ZipTest.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/IntroScene.h"
#include "game/scenes/ShellScenes.h"
#include "server/HttpServer.h"
#include "tests/e2e/support/WallClockDriver.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/engine/data/support/ZipBuilder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// The game server's HTTP front serving only its static folder.
class ContentHost {
 public:
  explicit ContentHost(const std::string& folder) {
    gameserver::HttpOptions options;
    options.port = 0;
    options.threads = 1;
    options.staticDir = folder;
    http_ = std::make_unique<gameserver::HttpServer>(
        options, [](const gameserver::Request&) { return gameserver::Reply::Text("no such call", 404); },
        [](const std::string&) { return false; });
    http_->Start();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(http_->Port()) + "/"; }

 private:
  std::unique_ptr<gameserver::HttpServer> http_;
};

// One start of the app on the data folder, from the intro scene.
struct Start {
  Start(const std::string& data, const std::string& host) : driver(engine) {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    const std::string content = std::string(root != nullptr ? root : ".") + "/content";
    engine::Resources::SetContentRoot(content);
    engine::FullScreenMovie::SetPackedFolder(content + "/Packed");
    game::GameSetup::RegisterContent();
    game::ShellScenes::Register();
    engine::SceneManager::RegisterScene("MMA_GameScene", [] { engine::GameObject::Create("Fight"); });
    engine::AppSettings settings = engine::AppSettings::Current();
    settings.persistentDataPath = data;
    settings.contentHostUrl = host;
    engine::AppSettings::Apply(settings);
    engine::Stores::Open(data);
    engine::Network::Reset();
    engine::Network::Settings().contentHostUrl = host;
    engine::SceneManager::LoadScene(game::IntroScene::Name);
    driver.Frames(2);
  }
  ~Start() {
    engine.Quit();
    engine::Network::Reset();
    engine::Stores::Close();
  }
  static std::string Status() {
    engine::GameObject* text = engine::GameObject::Find("ProgressText");
    return text ? text->GetComponent<engine::Text>()->GetText() : "<none>";
  }

  engine::Engine engine;
  e2e::WallClockDriver driver;
};

TEST(ContentDownloadE2E, TheArchiveIsUnpackedOnceWithItsHostileEntriesRefused) {
  engine::TempDirectory hostDir;
  engine::TempDirectory dataDir;
  const fs::path data = dataDir.Path();
  ContentHost host(hostDir.Path().string());
  enginetest::WriteZip((hostDir.Path() / "DravoFiles.zip").string(),
                       {{"Content/Levels/arena.txt", "arena"}, {"../escaped.txt", "out"}, {"prefs.txt", "Gold=1"}});
  {
    Start first(data.string(), host.Url());
    engine::Stores::Prefs().SetInt("Gold", 250);
    engine::Stores::Prefs().Save();
    std::string status;
    ASSERT_TRUE(first.driver.Until(
        [&status] {
          status = Start::Status();
          return engine::Stores::Prefs().GetInt(game::ZipTest::DoneKey) == 1;
        },
        20.0f));
    EXPECT_EQ(status, "DONE");
    EXPECT_EQ(ReadFile(data / "Content" / "Levels" / "arena.txt"), "arena");
    EXPECT_FALSE(fs::exists(data.parent_path() / "escaped.txt"));
    EXPECT_EQ(engine::Stores::Prefs().GetInt("Gold"), 250);
  }
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    EXPECT_NE(name, "DravoFiles.zip");
    EXPECT_EQ(name.find(".part"), std::string::npos) << name;
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
  }

  enginetest::WriteZip((hostDir.Path() / "DravoFiles.zip").string(), {{"second.txt", "again"}});
  {
    Start second(data.string(), host.Url());
    second.driver.Frames(100);
    EXPECT_FALSE(fs::exists(data / "second.txt"));
    EXPECT_EQ(engine::Stores::Prefs().GetInt("Gold"), 250);
  }
}

}  // namespace
