#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputRuntime.h"
#include "engine/input/InputScript.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiRuntime.h"
#include "game/common/Transcript.h"
#include "game/fight/HealthScript.h"
#include "game/fight/SpawnScript.h"
#include "game/presentation/Ending.h"
#include "game/presentation/WinBoard.h"
#include "game/scenes/ShellScenes.h"
#include "tests/game/support/FightSceneFixture.h"

namespace {

bool Has(const std::string& text) {
  for (const std::string& line : game::Transcript::Current().Lines()) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

// A quick fight in the fight scene played by an input script to the results board. The fighters'
// own movement (the touch steps and the computer's movement) is not built yet, so the test stands
// in for it: once the bell rings it keeps the computer at punching distance in front of the
// player.
class KnockOutTest : public ::testing::Test, public gametest::FightSceneFixture {
 protected:
  // playerLife: once the fight is on, the player's life is set to it (0: left as it is).
  bool PlayToTheBoard(const std::string& scriptText, float maxSeconds, const char* player = "DarioVelk",
                      const char* opponent = "IvoBrankov", float playerLife = 0.0f) {
    engine::InputScript script;
    std::string error;
    EXPECT_TRUE(engine::InputScript::Parse(scriptText, script, error)) << error;
    Load("QuickFight", player, opponent, false);
    engine::UiRuntime::Ensure().PlayInputScript(std::move(script));
    auto* spawn = OnController<game::SpawnScript>();
    ending = OnController<game::Ending>();
    return driver.StepUntil(
        [&] {
          engine::GameObject* p1 = spawn->Player1.Get();
          engine::GameObject* p2 = spawn->Player2.Get();
          if (ending->WinboardShown() && Has("Board: exit buttons shown")) return true;
          if (!ending->SkipBool && p1 != nullptr && p2 != nullptr && engine::GameObject::Find("Attacks") != nullptr &&
              engine::GameObject::Find("Attacks")->ActiveInHierarchy()) {
            p2->GetTransform().SetPosition(p1->GetTransform().Position() + p1->GetTransform().Forward() * 0.9f);
            if (playerLife > 0.0f && !lifeSet) {
              p1->GetComponent<game::HealthScript>()->life = playerLife;
              lifeSet = true;
            }
          }
          return false;
        },
        maxSeconds);
  }

  game::Ending* ending = nullptr;
  bool lifeSet = false;
};

}  // namespace

TEST_F(KnockOutTest, AQuickFightWonByKnockOutRunsTheReplayToTheBoard) {
  engine::LogCapture log;
  const bool shown = PlayToTheBoard(
      "clock realtime\n"
      "0 wait 120 press \"OptionsPanel/CloseButton\"\n"
      "0 wait 120 press \"Attacks/Jab\"\n"
      "0 every 0.35 for 600 press \"Attacks/Jab\"\n"
      "0 every 0.12 for 600 press \"Mash\"\n"
      "0.5 key tap space\n"  // the development builds' cheat: the opponent's life drops to 10
      "1 wait 600 press \"ReplayPanel/EndReplay\"\n",
      400.0f);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(ending->Player1WinsBool);
  EXPECT_TRUE(ending->KO_Bool || ending->TKO_Bool);
  EXPECT_TRUE(Has("Replay of the knock-out"));
  EXPECT_TRUE(Has("Replay ended"));
  EXPECT_TRUE(Has("Board: WINNER"));
  EXPECT_TRUE(Object("WinBoard")->GetComponent<game::WinBoard>()->YouWonByKOBool);
  EXPECT_GT(engine::Stores::Prefs().GetInt("Silver", 0), 0);
  // The board's leave button: back to the fighter selection of the quick fight.
  game::ShellScenes::Register();
  std::string why;
  ASSERT_TRUE(engine::UiDriver::Press("RematchGO/Leave", &why)) << why;
  driver.StepSeconds(3.0f);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "CharacterScene");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Animator on"));
}

// The player never strikes and the computer knocks him out (knocked down, he mashes to rise).
TEST_F(KnockOutTest, AQuickFightLostPaysTheLosersFifthAndNoWinFlag) {
  engine::LogCapture log;
  const bool shown = PlayToTheBoard(
      "clock realtime\n"
      "0 wait 120 press \"OptionsPanel/CloseButton\"\n"
      "0 every 0.12 for 600 press \"Mash\"\n"
      "1 wait 600 press \"ReplayPanel/EndReplay\"\n",
      500.0f, "TomasArdeni", "SamuTalavi");
  ASSERT_TRUE(shown);
  EXPECT_FALSE(ending->Player1WinsBool);
  EXPECT_TRUE(Has("Fight over: the opponent wins"));
  EXPECT_TRUE(Has("Board: LOSER"));
  EXPECT_FALSE(Object("WinBoard")->GetComponent<game::WinBoard>()->YouWonByKOBool);
  EXPECT_EQ(engine::Stores::Prefs().GetInt("Silver", 0), 53);
  EXPECT_EQ(engine::Stores::Prefs().GetInt("Experience", 0), 5);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Animator on"));
}

// The player, one blow from the floor once the fight is on (the test sets the life, as the won
// fight uses the development cheat), is knocked out by the computer: the replay runs, the board
// shows the loss and pays the loser's fifth, and no win flag is set for the knock-out (only a
// winning player's is).
TEST_F(KnockOutTest, AQuickFightLostByKnockOutShowsTheLoserTheBoard) {
  engine::LogCapture log;
  const bool shown = PlayToTheBoard(
      "clock realtime\n"
      "0 wait 120 press \"OptionsPanel/CloseButton\"\n"
      "0 every 0.7 for 600 press \"Attacks/Jab\"\n"
      "0 every 0.12 for 600 press \"Mash\"\n"
      "1 wait 600 press \"ReplayPanel/EndReplay\"\n",
      500.0f, "TomasArdeni", "SamuTalavi", 1.0f);
  ASSERT_TRUE(shown);
  EXPECT_FALSE(ending->Player1WinsBool);
  EXPECT_TRUE(ending->KO_Bool || ending->TKO_Bool);
  EXPECT_TRUE(Has("Fight over: the opponent wins by knock-out"));
  EXPECT_TRUE(Has("Replay of the knock-out"));
  EXPECT_TRUE(Has("Board: LOSER"));
  EXPECT_FALSE(Object("WinBoard")->GetComponent<game::WinBoard>()->YouWonByKOBool);
  EXPECT_EQ(engine::Stores::Prefs().GetInt("Silver", 0), 53);
  EXPECT_EQ(engine::Stores::Prefs().GetInt("Experience", 0), 5);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
