/*
 * Plays the intro scene against scripted replies and checks what is downloaded, kept, played and
 * loaded afterwards. A launch uses the cached film if there is one and otherwise asks the content
 * host for it; the shipped film follows, and then the first fight or the main menu is loaded. The
 * fixture points the data path at its own folder and puts a shipped film of 1.5 s there. In the
 * play history, Hidden marks the downloaded or cached film and CancelOnInput the shipped one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/FullScreenMovie.h"
#include "engine/core/AppSettings.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/net/Network.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "game/cloud_save/ZipTest.h"
#include "game/common/FirstFight.h"
#include "game/common/GameModeFile.h"
#include "game/scenes/EmptyScene.h"
#include "game/scenes/IntroScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/ShellScenes.h"
#include "game/shell/DL_Video.h"
#include "game/shell/PlayMovie.h"
#include "tests/engine/audio/support/MovieBytes.h"
#include "tests/game/shell/ShellSceneFixture.h"

namespace fs = std::filesystem;
using engine::MovieControlMode;

namespace {

using enginetest::MovieBytes;

class IntroTest : public gametest::ShellSceneTest {
 protected:
  // The settings in force are kept in previous_ before the data path is changed, and the
  // destructor puts them back, since they are shared by the whole process.
  IntroTest() : previous_(engine::AppSettings::Current()) {
    engine::AppSettings settings = previous_;
    settings.persistentDataPath = DataPath().string();
    engine::AppSettings::Apply(settings);
    engine::Network::Settings().contentHostUrl = "http://content.test/";
    fs::create_directories(DataPath() / "packed");
    // The shipped film has to exist as a file before the scene plays it. The temporary stream
    // closes at the end of the statement, so its bytes are written by then.
    std::ofstream(DataPath() / "packed" / "Intro.mp4", std::ios::binary) << MovieBytes(1.5);
    engine::FullScreenMovie::SetPackedFolder((DataPath() / "packed").string());
    engine::SceneManager::RegisterScene(game::IntroScene::Name, game::IntroScene::Build);
  }
  ~IntroTest() override { engine::AppSettings::Apply(previous_); }

  void AnswerIntro(engine::ScriptedReply reply) {
    Transport().AnswerGet("http://content.test/DravoIntro/Intro.mp4", std::move(reply));
  }
  // Plays the intro scene until it has left for another scene.
  void RunIntro(float maxSeconds = 10.0f) {
    Enter(game::IntroScene::Name);
    // Stops as soon as another scene is active, or when maxSeconds is used up. In the second case
    // the caller's check of the active scene shows the failure.
    StepUntil([] { return engine::SceneManager::ActiveSceneName() != game::IntroScene::Name; }, maxSeconds);
  }
  static std::vector<MovieControlMode> Played() {
    std::vector<MovieControlMode> modes;
    // Keeps the order of play, so a test can check which film came first as well as how many there
    // were.
    for (const auto& movie : engine::FullScreenMovie::History()) modes.push_back(movie->Mode());
    return modes;
  }
  static bool Cached() { return fs::exists(game::DL_Video::CachedIntroPath()); }
  // Requests for the intro video (the content downloader asks for its archive besides).
  std::size_t Requests() {
    std::size_t count = 0;
    // The comparison adds 1 for a match and 0 otherwise, so other downloads do not count.
    for (const auto& sent : Transport().SentRequests()) count += sent.url == "http://content.test/DravoIntro/Intro.mp4";
    return count;
  }

 private:
  engine::AppSettings previous_;
};

TEST_F(IntroTest, FirstLaunchDownloadsAndPlaysTheIntroThenStartsTheFirstFight) {
  // The reply lasts 2.0 s and the shipped film 1.5 s, together well inside the 10 s that RunIntro
  // allows.
  AnswerIntro(engine::ScriptedReply::Ok(MovieBytes(2.0)));
  RunIntro();
  EXPECT_EQ(Active(), "MMA_GameScene");
  ASSERT_TRUE(Cached());
  EXPECT_EQ(game::DL_Video::CachedIntroPath(), (DataPath() / "Movies" / "Intro.mp4").string());
  EXPECT_EQ(Played(), (std::vector{MovieControlMode::Hidden, MovieControlMode::CancelOnInput}));
  EXPECT_TRUE(game::FirstFight::IsRunning());
  EXPECT_EQ(game::GameModeFile::Read(), "QuickFight");
  EXPECT_EQ(engine::Stores::Prefs().GetString("Map"), "MegaArena");
}

TEST_F(IntroTest, UnreachableHostPlaysOnlyTheShippedIntroAndTriesAgainNextLaunch) {
  AnswerIntro(engine::ScriptedReply::Fail(engine::HttpResult::ConnectionError, "refused"));
  RunIntro();
  EXPECT_EQ(Active(), "MMA_GameScene");
  EXPECT_EQ(Played(), std::vector{MovieControlMode::CancelOnInput});
  EXPECT_FALSE(Cached());
  EXPECT_EQ(Requests(), 1u);
  // A failed download leaves no cache, so the second launch has to ask again. Requests add up over
  // both launches, hence 2.
  RunIntro();
  EXPECT_EQ(Requests(), 2u);
}

TEST_F(IntroTest, AnErrorPageOrABrokenTransferIsNeverKept) {
  // The body is cut to 40 bytes while the header announces 132, so the transfer must be seen as
  // incomplete even though its status is fine.
  engine::ScriptedReply truncated = engine::ScriptedReply::Ok(MovieBytes(2.0).substr(0, 40));
  truncated.headers = {{"Content-Length", "132"}};
  for (const engine::ScriptedReply& reply :
       {engine::ScriptedReply::Ok("<html>Not Found</html>", 404), engine::ScriptedReply::Ok("", 200), truncated}) {
    AnswerIntro(reply);
    RunIntro();
    EXPECT_FALSE(Cached());
    // Either the folder was never made or it holds nothing; both mean that no half written film
    // can be taken for the cache on the next launch.
    EXPECT_TRUE(!fs::exists(DataPath() / "Movies") || fs::is_empty(DataPath() / "Movies")) << "no partial file";
    EXPECT_EQ(Active(), "MMA_GameScene");
  }
}

// With an empty host address there is nothing to ask, so no request goes out and the launch still
// reaches the fight scene.
TEST_F(IntroTest, NoContentHostFailsCleanly) {
  engine::Network::Settings().contentHostUrl.clear();
  RunIntro();
  EXPECT_EQ(Requests(), 0u);
  EXPECT_EQ(Active(), "MMA_GameScene");
}

TEST_F(IntroTest, LaterLaunchesPlayTheCacheWithoutARequestAndEndInTheMenu) {
  fs::create_directories(DataPath() / "Movies");
  std::ofstream(DataPath() / "Movies" / "Intro.mp4", std::ios::binary) << MovieBytes(1.0);
  // Marks the first fight as done, so the intro has to end in the main menu and not start that
  // fight again.
  game::FirstFight::Begin();
  game::FirstFight::Finish();
  RunIntro();
  EXPECT_EQ(Requests(), 0u);
  EXPECT_EQ(Played(), (std::vector{MovieControlMode::Hidden, MovieControlMode::CancelOnInput}));
  EXPECT_EQ(Active(), "MainMenu");
}

TEST_F(IntroTest, TouchSkipsTheShippedIntroButNotTheCachedOne) {
  fs::create_directories(DataPath() / "Movies");
  std::ofstream(DataPath() / "Movies" / "Intro.mp4", std::ios::binary) << MovieBytes(1.0);
  Enter(game::IntroScene::Name);
  // The cached film lasts 1.0 s. The touch comes at 0.5 s and the check at 0.8 s, so a second film
  // in the history by then would mean that the touch had skipped the first.
  StepSeconds(0.5f);
  engine::Input::State().QueueTouch(0, engine::TouchPhase::Began, {100, 100});
  engine::Input::State().QueueTouch(0, engine::TouchPhase::Ended, {100, 100});
  StepSeconds(0.3f);
  EXPECT_EQ(Played().size(), 1u) << "the cached intro goes on";
  StepSeconds(0.4f);  // 1.2 s: the cached intro has ended, the shipped one begins
  // Stops unless the shipped film is running, because the key press must reach that film and not
  // the cached one.
  ASSERT_EQ(Played().size(), 2u);
  // A key counts as input as well as a touch, and here it ends the shipped film early.
  engine::Input::State().QueueKey(engine::KeyCode::Space, true);
  engine::Input::State().QueueKey(engine::KeyCode::Space, false);
  StepFrames(4);
  EXPECT_TRUE(engine::FullScreenMovie::History().back()->Skipped());
  EXPECT_EQ(Active(), "MMA_GameScene");
}

TEST_F(IntroTest, IntroPlayerAndDownloaderStartDisabled) {
  // Loaded without stepping a frame, so the components are seen as the scene built them.
  engine::SceneManager::LoadScene(game::IntroScene::Name);
  engine::GameObject* intro = engine::GameObject::Find("Intro");
  ASSERT_NE(intro, nullptr);
  EXPECT_FALSE(intro->GetComponent<game::PlayMovie>()->Enabled());
  EXPECT_FALSE(intro->GetComponent<game::ZipTest>()->Enabled());
  AnswerIntro(engine::ScriptedReply::Fail(engine::HttpResult::ConnectionError, "refused"));
  // The refused download is settled within 0.2 s and the shipped film of 1.5 s is still playing,
  // so the scene and its objects are still there to be checked.
  StepSeconds(0.2f);
  EXPECT_TRUE(intro->GetComponent<game::PlayMovie>()->Enabled());
  EXPECT_TRUE(intro->GetComponent<game::ZipTest>()->Enabled());
}

}  // namespace
