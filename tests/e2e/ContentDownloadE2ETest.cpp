// The content archive against the game server's content host (`--static`) started in this
// process on a loopback port, fetched over libcurl: two starts of the intro on one fresh data
// folder. The first unpacks the archive's nested entry, refuses its escaping and store-named
// entries, shows "DONE", sets "DownloadContent2" and leaves no archive behind; the second, with
// another archive on the host, fetches nothing. Against the same host, with a test route standing
// in for the reward server (outside the project), the main menu fetches a promotion's video and
// picture, shows them on the next visit, and pays a due reward once though replied twice; an
// image sequence lands whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

#include "engine/audio/FullScreenMovie.h"
#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Network.h"
#include "engine/render/Texture2D.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Text.h"
#include "game/cloud_save/Movie_Picutre_Downloader.h"
#include "game/cloud_save/My_Download.h"
#include "game/cloud_save/My_Reward_Server_System.h"
#include "game/cloud_save/ZipTest.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/IntroScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/ShellScenes.h"
#include "server/HttpServer.h"
#include "tests/e2e/support/WallClockDriver.h"
#include "tests/engine/audio/support/MovieBytes.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/engine/data/support/ZipBuilder.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so that video and picture bytes compare exactly. A file that is absent or can't
// be opened gives an empty string, so a comparison with real content fails instead of throwing.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// The game server's HTTP front serving only its static folder, and "/reward.php" answering the
// reward server's form posts with the body the test set.
class ContentHost {
 public:
  // Port 0 lets the system pick a free port, so Url() has to ask the running server for the real
  // one. The handler captures this object, which must therefore stay where it was built.
  explicit ContentHost(const std::string& folder) {
    gameserver::HttpOptions options;
    options.port = 0;
    options.threads = 1;
    options.staticDir = folder;
    http_ = std::make_unique<gameserver::HttpServer>(
        options,
        [this](const gameserver::Request& request) {
          // Any other path that reaches this handler gets a 404.
          if (request.path != "/reward.php") return gameserver::Reply::Text("no such call", 404);
          // The handler and the test share the body and the count, so both are touched under the
          // lock. Counting and choosing the reply in one hold means a post counted after SetReward
          // also got the new body.
          std::lock_guard lock(mutex_);
          ++polls_;
          return gameserver::Reply::Text(reward_);
        },
        [](const std::string& path) { return path == "/reward.php"; });
    http_->Start();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(http_->Port()) + "/"; }
  void SetReward(std::string body) {
    std::lock_guard lock(mutex_);
    reward_ = std::move(body);
  }
  int Posts() {
    std::lock_guard lock(mutex_);
    return polls_;
  }

 private:
  // Guards the two members below it. Members are destroyed in reverse order, so the server,
  // declared last, goes first while the lock and the body its handler uses still exist.
  std::mutex mutex_;
  std::string reward_;
  int polls_ = 0;
  std::unique_ptr<gameserver::HttpServer> http_;
};

// One start of the app on the data folder, from the intro scene.
struct Start {
  // The order matters: content folders and scenes are registered, settings and stores point at the
  // data folder and the network addresses are set before LoadScene, so the first scene finds all
  // of them. Passing the same data folder to a second Start plays the app being launched again.
  Start(const std::string& data, const std::string& host, const char* scene = game::IntroScene::Name) : driver(engine) {
    const char* root = std::getenv("PROJECT_SOURCE_DIR");
    const std::string content = std::string(root != nullptr ? root : ".") + "/content";
    engine::Resources::SetContentRoot(content);
    engine::FullScreenMovie::SetPackedFolder(content + "/Packed");
    game::GameSetup::RegisterContent();
    game::ShellScenes::Register();
    // A bare object stands in for the fight scene, which these tests never need to play.
    engine::SceneManager::RegisterScene("MMA_GameScene", [] { engine::GameObject::Create("Fight"); });
    // Works on a copy of the current settings, so that only the data folder and the version differ
    // when it is applied.
    engine::AppSettings settings = engine::AppSettings::Current();
    settings.persistentDataPath = data;
    settings.version = "6";
    engine::AppSettings::Apply(settings);
    engine::Stores::Open(data);
    engine::Network::Reset();
    // The host address already ends in a slash, so the other two are made by plain appending, as
    // in host + "reward.php".
    engine::Network::Settings().contentHostUrl = host;
    engine::Network::Settings().gameServerBaseUrl = host + "varnok/";
    engine::Network::Settings().rewardServerUrl = host + "reward.php";
    engine::SceneManager::LoadScene(scene);
    driver.Frames(2);
  }
  ~Start() {
    // The engine quits while the stores are still open, and the stores close last. The engine and
    // driver members are destroyed only after this body has run.
    engine.Quit();
    engine::Network::Reset();
    engine::Stores::Close();
  }
  static std::string Status() {
    engine::GameObject* text = engine::GameObject::Find("ProgressText");
    return text ? text->GetComponent<engine::Text>()->GetText() : "<none>";
  }

  // Must stay above the driver, which is constructed with a reference to it.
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
    // The archive's prefs.txt carries Gold=1, so 250 tells the player's own value from an
    // overwritten one.
    engine::Stores::Prefs().SetInt("Gold", 250);
    engine::Stores::Prefs().Save();
    std::string status;
    ASSERT_TRUE(first.driver.Until(
        [&status] {
          // The text is read before the flag on every check, so the value left in status belongs
          // to the same check that ended the wait.
          status = Start::Status();
          return engine::Stores::Prefs().GetInt(game::ZipTest::DoneKey) == 1;
        },
        20.0f));
    EXPECT_EQ(status, "DONE");
    EXPECT_EQ(ReadFile(data / "Content" / "Levels" / "arena.txt"), "arena");
    // From the data folder, "../escaped.txt" would land in its parent, so that is where to look.
    EXPECT_FALSE(fs::exists(data.parent_path() / "escaped.txt"));
    EXPECT_EQ(engine::Stores::Prefs().GetInt("Gold"), 250);
  }
  // Runs after the first start is torn down, so it sees what stays on disk between launches, in
  // subfolders too.
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    EXPECT_NE(name, "DravoFiles.zip");
    EXPECT_EQ(name.find(".part"), std::string::npos) << name;
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
  }

  // The new archive holds a different entry, so a repeated download would leave second.txt behind.
  // Absence has no event to wait for, hence the fixed number of frames.
  enginetest::WriteZip((hostDir.Path() / "DravoFiles.zip").string(), {{"second.txt", "again"}});
  {
    Start second(data.string(), host.Url());
    second.driver.Frames(100);
    EXPECT_FALSE(fs::exists(data / "second.txt"));
    // This start opened the stores afresh, so the value comes from the saved files and not from
    // the first start's memory.
    EXPECT_EQ(engine::Stores::Prefs().GetInt("Gold"), 250);
  }
}

std::string Png(int width, int height) {
  const std::vector<std::uint8_t> bytes = engine::Texture2D(width, height).EncodeToPNG();
  return std::string(bytes.begin(), bytes.end());
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  // An output stream doesn't create folders, so they are made first. The unnamed stream closes at
  // the end of its statement, so the file is complete before the host can serve it.
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// collected, server, game link, video, interval, start, received, picture link, how often,
// video link.
std::string RewardReply(int collected, int received, const std::string& host) {
  // With 9 and 0 the reply begins "9@9@store@true@1@0@0@". The second field is the server number
  // 9, the same 9 the tests pass to VideoKey and PictureKey. The last field is closed by an @ too.
  return std::to_string(collected) + "@9@store@true@1@0@" + std::to_string(received) + "@" + host +
         "media/reward.png@3@" + host + "media/promo.mp4@";
}

TEST(ContentDownloadE2E, ThePromotionIsFetchedAndShownAndItsRewardPaidOnce) {
  engine::TempDirectory hostDir;
  engine::TempDirectory dataDir;
  const fs::path data = dataDir.Path();
  ContentHost host(hostDir.Path().string());
  const std::string movie = enginetest::MovieBytes(5.0);
  WriteFile(hostDir.Path() / "media" / "promo.mp4", movie);
  WriteFile(hostDir.Path() / "media" / "reward.png", Png(64, 32));
  host.SetReward(RewardReply(0, 0, host.Url()));

  Start menu(data.string(), host.Url(), game::MainMenuScene::Name);
  // The stored value is the server number itself, so the wait is for 9 and not for 1.
  ASSERT_TRUE(menu.driver.Until(
      [] { return engine::Stores::Prefs().GetInt(game::Movie_Picutre_Downloader::VideoKey(9)) == 9; }, 20.0f));
  ASSERT_TRUE(menu.driver.Until(
      [] { return engine::Stores::Prefs().GetInt(game::Movie_Picutre_Downloader::PictureKey(9)) == 9; }, 20.0f));
  EXPECT_EQ(ReadFile(data / "Video.mp4"), movie);
  EXPECT_EQ(ReadFile(data / "Reward.png"), ReadFile(hostDir.Path() / "media" / "reward.png"));
  ASSERT_NE(engine::GameObject::Find(game::My_Reward_Server_System::DownloaderName), nullptr);

  // The next visit shows the video.
  engine::SceneManager::LoadScene(game::MainMenuScene::Name);
  ASSERT_TRUE(menu.driver.Until(
      [] {
        engine::GameObject* panel = engine::GameObject::Find("Reward Panel");
        return panel != nullptr && panel->ActiveInHierarchy();
      },
      20.0f));
  EXPECT_TRUE(engine::GameObject::Find("Video Player")->ActiveInHierarchy());

  // Installed: the reward is due, and the server keeps saying so.
  const int gold = engine::Stores::Prefs().GetInt("Gold");
  const int before = host.Posts();
  // The first field now equals the server number while received stays 0, so each later poll still
  // describes the reward as due.
  host.SetReward(RewardReply(9, 0, host.Url()));
  engine::SceneManager::LoadScene(game::MainMenuScene::Name);
  ASSERT_TRUE(menu.driver.Until([&] { return host.Posts() >= before + 4; }, 20.0f));
  // The wait ends at the fourth post. These extra frames give a fifth post or a second payment
  // time to appear, which the exact comparisons below would catch: paid twice, the gold would be
  // 2000 up.
  menu.driver.Frames(30);
  EXPECT_EQ(engine::Stores::Prefs().GetInt("Gold"), gold + 1000);
  EXPECT_EQ(host.Posts(), before + 4) << "poll, report, the reloaded menu's poll and its report";
}

TEST(ContentDownloadE2E, AnImageSequenceLandsWhole) {
  engine::TempDirectory hostDir;
  engine::TempDirectory dataDir;
  const fs::path data = dataDir.Path();
  ContentHost host(hostDir.Path().string());
  std::vector<std::string> images;
  for (int i = 0; i < 3; ++i) {
    // Each picture has its own width, 8, 9 and 10, so their bytes differ and a swapped or repeated
    // file is noticed.
    images.push_back(Png(8 + i, 8));
    WriteFile(hostDir.Path() / "Seq" / "Round" / ("Seq" + std::to_string(i) + ".jpg"), images.back());
  }
  fs::create_directories(data / "Round");
  Start start(data.string(), host.Url(), game::MainMenuScene::Name);
  engine::GameObject* holder = engine::GameObject::Create("Sequence Download");
  auto* download = holder->AddComponent<game::My_Download>();
  download->ProjectFolderString = "Seq";
  // The two lists go together by index: folder "Round" has 3 files, numbered 0 to 2.
  download->SubFolderOnServer = {"Round"};
  download->SubfolderFileCount = {3};
  download->ProgressText = engine::GameObject::Create("Sequence Text")->AddComponent<engine::Text>();
  ASSERT_TRUE(start.driver.Until([&] { return download->ProgressText->GetText() == "DONE"; }, 20.0f));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ReadFile(data / "Round" / ("Seq" + std::to_string(i) + ".jpg")), images[i]) << i;
  }
  // A count of 3 must stop at Seq2; a loop running one too far could leave this file.
  EXPECT_FALSE(fs::exists(data / "Round" / "Seq3.jpg"));
}

}  // namespace
