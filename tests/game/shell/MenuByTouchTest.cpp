// The shell's scenes driven as a player would: an input script presses through the intro and the
// main menu of a second start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/FullScreenMovie.h"
#include "engine/core/AppSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputRuntime.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/net/Network.h"
#include "engine/render/Screen.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/UiRuntime.h"
#include "game/common/FirstFight.h"
#include "game/common/GameModeFile.h"
#include "game/scenes/EmptyScene.h"
#include "game/scenes/IntroScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/ShellScenes.h"
#include "tests/game/shell/ShellSceneFixture.h"

namespace fs = std::filesystem;

namespace {

// Runs the shell scenes on timed input scripts, so that presses pass through the UI's own checks
// for covering panels. The settings in force before the test are kept and restored by the
// destructor, even when an assertion ends the test early.
class MenuByTouchTest : public gametest::ShellSceneTest {
 protected:
  MenuByTouchTest() : previous_(engine::AppSettings::Current()) {
    engine::AppSettings settings = previous_;
    settings.persistentDataPath = DataPath().string();
    engine::AppSettings::Apply(settings);
    // An empty host address leaves no remote content source configured for these tests.
    engine::Network::Settings().contentHostUrl.clear();
    engine::Screen::SetResolution(1280, 720);
    engine::FullScreenMovie::SetPackedFolder((RepositoryContent() / "Packed").string());
    game::ShellScenes::Register();
  }
  ~MenuByTouchTest() override { engine::AppSettings::Apply(previous_); }

  // Starts a script on the UI runtime; its times are in seconds and pass only as the test steps.
  // The assertion returns from this helper alone, so after a parse error the test is marked failed
  // but its body still runs on.
  void Play(const std::string& text) {
    engine::InputScript script;
    std::string error;
    ASSERT_TRUE(engine::InputScript::Parse(text, script, error)) << error;
    engine::UiRuntime::Ensure().PlayInputScript(std::move(script));
  }
  static std::vector<std::string> Failures() {
    // Without a player the list is empty, the same result as a script whose presses all succeeded.
    const engine::InputScriptPlayer* player = engine::InputRuntime::Current().Player();
    return player ? player->Failures() : std::vector<std::string>{};
  }

 private:
  engine::AppSettings previous_;
};

TEST_F(MenuByTouchTest, SecondStartSkipsToTheMenuAndAQuickBrawlIsChosenByTouch) {
  game::FirstFight::Begin();
  game::FirstFight::Finish();
  engine::Stores::Prefs().SetInt(game::FirstFight::MultiplayerPanelAnsweredKey, 1);
  engine::Stores::Prefs().SetInt("Experience_Level", 2);  // the quick brawl opens at level 2
  engine::SceneManager::LoadScene(game::IntroScene::Name);
  // The gaps matter: the brawling maps exist for touch only after the mode toggle, one step right
  // brings up page 2, and the entry is pressed 1.5 s after Play because it is revealed a second
  // later.
  Play(R"(
0.5   key tap escape
2.0   press "Tutorial Offer/No"
2.25  press "Sync Panel/Close"      # shown once the last first-launch pop-up is answered
2.5   press "Canvas/Main Menu/Mode Toggle"
3.0   press "Canvas/Main Menu/Map Right"
3.5   press "Brawling Maps/Page 2/Dubai"
4.0   press "Canvas/Main Menu/Play"
5.5   press "Canvas/Main Menu/Quick Brawl"
)");
  StepSeconds(1.0f);
  EXPECT_EQ(Active(), "MainMenu") << "the shipped intro was skipped";
  // This stops at 4.5 s, before the quick brawl entry is pressed at 5.5 s, so the stored mode
  // comes from the toggle alone.
  StepSeconds(3.5f);
  EXPECT_EQ(engine::Stores::Prefs().GetString("Map"), "Dubai");
  EXPECT_EQ(game::GameModeFile::Read(), "QuickBrawl");
  StepSeconds(1.5f);
  EXPECT_EQ(Active(), "CharacterScene");
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Failures().empty()) << Failures().front();
}

// Accepting the tutorial offer opens the tutorial through the router.
TEST_F(MenuByTouchTest, TheTutorialOffersYesOpensTheTutorial) {
  game::FirstFight::Begin();
  game::FirstFight::Finish();
  engine::SceneManager::LoadScene(game::MainMenuScene::Name);
  Play(R"(
0.5   press "Multiplayer Question/No"
1.0   press "Tutorial Offer/Yes"
)");
  // At 0.9 s the first pop-up has been answered but the tutorial offer has not, which shows that
  // the scene change belongs to the press at 1.0 s.
  StepSeconds(0.9f);
  EXPECT_EQ(Active(), "MainMenu");
  StepSeconds(3.0f);
  EXPECT_EQ(Active(), "Tutorial");
  EXPECT_TRUE(Failures().empty()) << Failures().front();
}

TEST_F(MenuByTouchTest, AnOpenPopupTakesTheTouchesMeantForTheMenu) {
  game::FirstFight::Begin();
  game::FirstFight::Finish();
  engine::SceneManager::LoadScene(game::MainMenuScene::Name);
  Play(R"(
0.5   press "Canvas/Main Menu/Mode Toggle"
1.0   press "Multiplayer Question/No"
1.5   press "Tutorial Offer/No"
2.0   press "Sync Panel/Close"
2.5   press "Canvas/Main Menu/Mode Toggle"
)");
  StepSeconds(3.0f);
  // An ASSERT, because the next lines index the first failure.
  ASSERT_EQ(Failures().size(), 1u);
  EXPECT_NE(Failures()[0].find("line 2: cannot press"), std::string::npos) << Failures()[0];
  // Had the blocked toggle counted too, the cycle would have gone to "QuickBrawl" and back to
  // "QuickFight".
  EXPECT_EQ(game::GameModeFile::Read(), "QuickBrawl") << "the toggle answered once the pop-ups were closed";
}

}  // namespace

// With no stored pair, the quick fight leads to the fighter selection, which shows its fallback
// pair (the last side-1 fighter, the eighth opponent) and stores it for the fight.
TEST_F(MenuByTouchTest, TheQuickFightWithoutAStoredPairShowsTheSelectionsFallbacks) {
  game::FirstFight::Begin();
  game::FirstFight::Finish();
  auto& prefs = engine::Stores::Prefs();
  prefs.SetInt(game::FirstFight::MultiplayerPanelAnsweredKey, 1);
  // Removing the keys first means that the pair read at the end must have been stored by the
  // selection.
  for (const char* key : {"Player1", "Player2", "Map"}) prefs.DeleteKey(key);
  // A later visit: the first run's seeding of the pair is done.
  prefs.SetInt("VeryFirstTime", 1);
  prefs.SetInt("VeryFirstTime2", 1);
  engine::SceneManager::LoadScene(game::MainMenuScene::Name);
  Play(R"(
0.5   press "Tutorial Offer/No"
0.75  press "Sync Panel/Close"
1.0   press "Canvas/Main Menu/Play"
2.5   press "Canvas/Main Menu/Quick Fight"
)");
  // Play at 1.0 s reveals the entries at about 2.0 s, the entry is pressed at 2.5 s, and the
  // remaining half second lets the selection load and store its pair.
  StepSeconds(3.0f);
  EXPECT_TRUE(Failures().empty()) << Failures().front();
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "CharacterScene");
  EXPECT_EQ(prefs.GetString("Player1"), "TomasArdeni");
  EXPECT_EQ(prefs.GetString("Player2"), "RickyValdez");
  EXPECT_EQ(game::GameModeFile::Read(), "QuickFight");
}
