/*
 * Tests the scenes and components that hand the player on: the empty transit scene, the back key,
 * restart and quit, and the count-in before a fight. Each test enters a scene and then steps time
 * or calls a component; where a change of scene is expected, the active scene's name shows where
 * it led. The transit scene takes its destination from a preference that it uses up on entry.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Button.h"
#include "game/scenes/EmptyScene.h"
#include "game/scenes/IntroScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/ShellScenes.h"
#include "game/shell/EXITgame.h"
#include "game/shell/IngameExit.h"
#include "game/shell/LoadLevel.h"
#include "game/shell/startsequence.h"
#include "tests/game/shell/ShellSceneFixture.h"

using engine::GameObject;

namespace {

class TransitSceneTest : public gametest::ShellSceneTest {
 protected:
  // The scenes must be registered before a test enters one by name.
  TransitSceneTest() { game::ShellScenes::Register(); }
};

TEST_F(TransitSceneTest, LeadsToTheOpponentSearchOnceAfterThreeTenthsOfASecond) {
  engine::Stores::Prefs().SetInt("Send_Multiplayer", 1);
  Enter(game::EmptyScene::Name);
  // The default of -1 tells a stored 0 from a missing key: the flag is written back as 0, not
  // deleted.
  EXPECT_EQ(engine::Stores::Prefs().GetInt("Send_Multiplayer", -1), 0);
  const float start = engine::Time::GameTime();
  StepUntil([] { return engine::SceneManager::ActiveSceneName() != "EmptyScene"; }, 2.0f);
  EXPECT_EQ(Active(), "MultiPlayerSelection");
  // Allows two frames around 0.3 s, since the change of scene falls on a frame boundary.
  EXPECT_NEAR(engine::Time::GameTime() - start, 0.3f, 2.0f / 60.0f);

  // The flag was consumed: the next pass leads to the fight.
  Enter(game::EmptyScene::Name);
  StepSeconds(0.4f);
  EXPECT_EQ(Active(), "MMA_GameScene");
}

TEST_F(TransitSceneTest, BackKeyClicksTheButtonEveryFrameItIsHeld) {
  Enter("Stand");
  GameObject* go = GameObject::Create("Back");
  auto* button = go->AddComponent<engine::Button>();
  go->AddComponent<game::IngameExit>();
  int clicks = 0;
  button->OnClick().AddListener([&] { ++clicks; });
  StepFrame();
  // The key change is queued and counts from the next frame: three held frames give three clicks,
  // and the two after the release add none.
  engine::Input::State().QueueKey(engine::KeyCode::Escape, true);
  StepFrames(3);
  engine::Input::State().QueueKey(engine::KeyCode::Escape, false);
  StepFrames(2);
  EXPECT_EQ(clicks, 3);
}

TEST_F(TransitSceneTest, RestartLoadsTheFightAtOnceAndExitQuits) {
  Enter("Stand");
  auto* exit = GameObject::Create("Exit")->AddComponent<game::EXITgame>();
  // No frame is stepped before the check, so the load has to finish inside the call.
  exit->RestartLevel();
  EXPECT_EQ(Active(), "MMA_GameScene");
  auto* quit = GameObject::Create("Quit")->AddComponent<game::EXITgame>();
  quit->ExitGame();
  EXPECT_TRUE(GetEngine().QuitRequested());
}

TEST_F(TransitSceneTest, CountInShowsTheBorderAtFourSecondsAndStartsTheFightOnCall) {
  Enter("Stand");
  GameObject* go = GameObject::Create("Sequence");
  GameObject* border = GameObject::Create("Border");
  border->SetActive(false);
  auto* sequence = go->AddComponent<game::startsequence>();
  go->AddComponent<game::LoadLevel>();
  sequence->ShowUIBorderGO = border;
  // The two checks bracket the four seconds, at 3.95 s and 4.05 s.
  StepSeconds(3.95f);
  EXPECT_FALSE(border->ActiveSelf());
  StepSeconds(0.1f);
  EXPECT_TRUE(border->ActiveSelf());
  StepSeconds(2.0f);
  EXPECT_EQ(Active(), "Stand") << "the fight waits for the call";
  sequence->X_StartLoadLevel();
  StepFrames(2);
  EXPECT_EQ(Active(), "MMA_GameScene");
}

}  // namespace
