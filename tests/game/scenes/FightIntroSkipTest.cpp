#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/UiDriver.h"
#include "game/common/Stores.h"
#include "game/common/SurvivalRecord.h"
#include "game/fight/SpawnScript.h"
#include "game/fight/StartScript.h"
#include "game/presentation/NextRoundCam.h"
#include "game/presentation/SkipScript.h"
#include "tests/game/support/FightSceneFixture.h"

namespace {

// The intro skip's buttons in the fight scene as the game builds it.
class FightIntroSkipTest : public ::testing::Test, public gametest::FightSceneFixture {
 protected:
  game::StartScript* Director() const { return OnController<game::StartScript>(); }
  game::SkipScript* Skip() const { return OnController<game::SkipScript>(); }
  bool BellRung() const { return Director()->AttackBtnsGO && Director()->AttackBtnsGO->ActiveSelf(); }
  bool Shown(const engine::Ref<engine::GameObject>& object) const { return object && object->ActiveInHierarchy(); }
  void Press(const std::string& path) {
    std::string why;
    ASSERT_TRUE(engine::UiDriver::Press(path, &why)) << path << ": " << why;
  }
};

}  // namespace

// In a big arena each step button jumps one step ahead and hands on to the next button: the red
// intro, the blue intro, past the announcement, the blue corner's walk-on; the greeting and the
// bell follow.
TEST_F(FightIntroSkipTest, TheStepButtonsWalkThePresentationToTheFight) {
  engine::LogCapture log;
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  game::SkipScript* skip = Skip();
  ASSERT_EQ(skip->skipBtns.size(), 4u);
  ASSERT_TRUE(driver.StepUntil([&] { return Shown(skip->skipBtns[0]); }, 10.0f));
  EXPECT_TRUE(Shown(skip->SkipToFightBtn));
  Press("Skip0");
  driver.StepFrame();
  EXPECT_TRUE(skip->SkipToRedIntrob);
  EXPECT_TRUE(Director()->SkipToRedIntro);  // the red intro ran at once
  EXPECT_TRUE(Shown(Director()->introCameraRED));
  EXPECT_FALSE(Shown(skip->skipBtns[0]));
  ASSERT_TRUE(Shown(skip->skipBtns[1]));
  Press("Skip1");
  driver.StepFrame();
  EXPECT_TRUE(Director()->SkipToBlueIntro);
  EXPECT_TRUE(Shown(Director()->introCameraBLUE));
  ASSERT_TRUE(Shown(skip->skipBtns[2]));
  Press("Skip2");
  EXPECT_TRUE(skip->SkipToNajavab);
  EXPECT_FALSE(skip->SkipToRedCornerb);
  ASSERT_TRUE(Shown(skip->skipBtns[3]));
  Press("Skip3");
  EXPECT_TRUE(skip->SkipToBlueCornerb);
  EXPECT_FALSE(Shown(skip->skipBtns[3]));
  // The blue corner's walk-on at once: its camera a frame later, the walk-on 0.25 s after.
  const double pressed = engine::Time::GameTime();
  ASSERT_TRUE(driver.StepUntil([&] { return Director()->SkipToBlueCorner; }, 2.0f));
  EXPECT_LT(engine::Time::GameTime() - pressed, 0.4);
  ASSERT_TRUE(driver.StepUntil([&] { return Shown(Director()->greetCam); }, 10.0f));
  EXPECT_TRUE(driver.StepUntil([&] { return BellRung(); }, 15.0f));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// In a place without intros the director shows button 2 first: it skips to the red corner's
// walk-on.
TEST_F(FightIntroSkipTest, InAPlaceWithoutIntrosTheFirstButtonSkipsToTheRedCorner) {
  game::Stores::Prefs().SetString("Map", "SmallArena");
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  game::SkipScript* skip = Skip();
  ASSERT_TRUE(driver.StepUntil([&] { return Shown(skip->skipBtns[2]); }, 10.0f));
  EXPECT_FALSE(Shown(skip->skipBtns[0]));
  const double pressed = engine::Time::GameTime();
  Press("Skip2");
  EXPECT_TRUE(skip->SkipToRedCornerb);
  EXPECT_FALSE(skip->SkipToNajavab);
  ASSERT_TRUE(driver.StepUntil([&] { return Director()->SkipToRedCorner; }, 5.0f));
  EXPECT_LT(engine::Time::GameTime() - pressed, 0.5) << "the walk-on came at once, not after its wait";
}

// The skip to the fight leaves out the greeting: the bell rings 2.75 s later.
TEST_F(FightIntroSkipTest, SkipToFightStartsTheFightAtOnce) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  game::SkipScript* skip = Skip();
  ASSERT_TRUE(driver.StepUntil([&] { return Shown(skip->SkipToFightBtn); }, 10.0f));
  Press("SkipToFight");
  EXPECT_TRUE(Director()->SkipToFightBool);
  EXPECT_TRUE(Director()->SkipStartBool);
  EXPECT_TRUE(Shown(Director()->MainCamera));
  EXPECT_FALSE(Shown(Director()->greetCam));
  EXPECT_FALSE(Shown(skip->SkipToFightBtn));
  for (const auto& button : skip->skipBtns) EXPECT_FALSE(Shown(button));
  const double pressed = engine::Time::GameTime();
  ASSERT_TRUE(driver.StepUntil([&] { return BellRung(); }, 10.0f));
  EXPECT_NEAR(engine::Time::GameTime() - pressed, 2.75, 0.1);
  driver.StepSeconds(9.0f);
  EXPECT_FALSE(Shown(Director()->greetScene)) << "no greeting comes after the skip";
}

// In multiplayer the skip to the fight does nothing; the skip of the presentation still leads to
// the greeting.
TEST_F(FightIntroSkipTest, InMultiplayerOnlyTheGreetingIsReached) {
  Load("Multiplayer", "DarioVelk", "IvoBrankov");
  driver.StepFrame();
  ASSERT_TRUE(OnController<game::SpawnScript>()->MultiplayerBool);
  game::SkipScript* skip = Skip();
  skip->SkipToFight();
  EXPECT_FALSE(Director()->SkipToFightBool);
  EXPECT_FALSE(Director()->SkipStartBool);
  EXPECT_FALSE(Shown(Director()->MainCamera));
  skip->SkipIntro();
  EXPECT_TRUE(Director()->SkipStartBool);
  driver.StepFrame();
  driver.StepFrame();
  EXPECT_TRUE(Shown(Director()->greetCam));
  EXPECT_FALSE(Director()->SkipToFightBool);
}

// In survival the skip of the presentation starts the fight without a greeting.
TEST_F(FightIntroSkipTest, InSurvivalTheSkipStartsTheFightWithoutTheGreeting) {
  game::SurvivalRecord::Create("IvoBrankov", 2000.0f);
  game::Stores::Prefs().SetString("Current_Career_Fighter", "IvoBrankov");
  Load("Survival", "IvoBrankov", "");
  driver.StepFrame();
  ASSERT_TRUE(Director()->isSurvival);
  Skip()->SkipIntro();
  EXPECT_TRUE(Director()->SkipStartBool);
  EXPECT_TRUE(Director()->StartGameBool);
  EXPECT_TRUE(Shown(Director()->MainCamera));
  const double skipped = engine::Time::GameTime();
  ASSERT_TRUE(driver.StepUntil([&] { return BellRung(); }, 10.0f));
  EXPECT_NEAR(engine::Time::GameTime() - skipped, 2.75, 0.1);
  EXPECT_FALSE(Shown(Director()->greetScene));
}

// The next-round camera carries the board switch bound by the scene.
TEST_F(FightIntroSkipTest, TheNextRoundCameraSwitchesTheBoardOn) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  driver.StepFrame();
  auto* boardSwitch = Director()->NextRoundCamGO->GetComponent<game::NextRoundCam>();
  ASSERT_NE(boardSwitch, nullptr);
  ASSERT_TRUE(boardSwitch->WinBoardGO);
  EXPECT_FALSE(boardSwitch->WinBoardGO->ActiveSelf());
  boardSwitch->WinBoardShow();
  EXPECT_TRUE(boardSwitch->WinBoardGO->ActiveSelf());
}
