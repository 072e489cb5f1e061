/*
 * Loads the QuickFight scene with two named fighters, steps it through simulated time and checks
 * its staging: the fight and get-up cameras, the knock-out flash and the intro skip buttons. Load
 * has to come first, since the tests then look up their components on the scene's controller. Most
 * tests wait for the bell before they act, and from there switch objects or start endings by hand
 * instead of playing out a fight.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDriver.h"
#include "game/fight/HealthScript.h"
#include "game/fight/SpawnScript.h"
#include "game/fight/StartScript.h"
#include "game/presentation/ButtonSound.h"
#include "game/presentation/CameraScript.h"
#include "game/presentation/Ending.h"
#include "game/presentation/GettingUpCam.h"
#include "game/presentation/SkipScript.h"
#include "tests/game/support/FightSceneFixture.h"

namespace {

class FightStagingTest : public ::testing::Test, public gametest::FightSceneFixture {
 protected:
  game::StartScript* Director() const { return OnController<game::StartScript>(); }
  // Takes the attack buttons being switched on as the sign that the fight has begun. The reference
  // is tested first, so an unset one reads as "not yet" and the waiting loops simply go on.
  bool BellRung() const { return Director()->AttackBtnsGO && Director()->AttackBtnsGO->ActiveSelf(); }
};

// From the bell the fight camera films the fighters: it stands behind and beside them, about
// their separation away from their midpoint, and follows them when they move.
TEST_F(FightStagingTest, TheFightCameraOrbitsTheFightersFromTheBell) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  ASSERT_TRUE(driver.StepUntil([&] { return BellRung(); }, 60.0f));
  engine::GameObject* camera = Director()->MainCamera.Get();
  auto* cam = camera->GetComponent<game::CameraScript>();
  ASSERT_TRUE(cam->IsActiveAndEnabled());
  ASSERT_TRUE(cam->Player1);
  ASSERT_TRUE(cam->Player2);
  EXPECT_EQ(cam->CamShakeAnimator.Get(), camera->GetComponent<engine::Animator>());
  // Gives the camera two seconds to reach its pose before its position is measured.
  driver.StepSeconds(2.0f);
  const auto pose = cam->GetFightCameraPose();
  ASSERT_TRUE(pose.valid);
  const engine::Vector3 at = camera->GetTransform().Position();
  EXPECT_LT(engine::Vector3::Distance(at, pose.position), 1.0f) << "the camera keeps up with its pose";
  // Height is dropped, so the radius is compared with the horizontal distance only. An offset of
  // (3, 2, 4) counts as 5, which passes for any radius from 4 to 6.
  const engine::Vector3 flat(at.x - pose.midpoint.x, 0.0f, at.z - pose.midpoint.z);
  EXPECT_NEAR(flat.Magnitude(), pose.radius, 1.0f);
}

// Both fighters' get-up camera is one object: shown for the downed fighter, it turns to him at
// once and then follows his head.
TEST_F(FightStagingTest, TheGetUpCameraLooksAtTheDownedFighter) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  ASSERT_TRUE(driver.StepUntil([&] { return BellRung(); }, 60.0f));
  auto* spawn = OnController<game::SpawnScript>();
  auto* h1 = spawn->Player1->GetComponent<game::HealthScript>();
  auto* h2 = spawn->Player2->GetComponent<game::HealthScript>();
  ASSERT_TRUE(h1->GettingUpCamGO);
  EXPECT_EQ(h1->GettingUpCamGO.Get(), h2->GettingUpCamGO.Get());
  auto* getUp = h1->GettingUpCamGO->GetComponent<game::GettingUpCam>();
  ASSERT_NE(getUp, nullptr);
  ASSERT_TRUE(getUp->HeadPlayer2GO);
  // Switched on by hand in place of a real knock-down, so both fighters are still standing.
  h1->GettingUp_Parent_CameraGO->SetActive(true);
  h1->GettingUpCamGO->SetActive(true);
  // False selects player 2. The turn happens within the call, so the next checks run before any
  // frame is stepped.
  getUp->InstantRotation(false);
  EXPECT_FALSE(getUp->LookAtPlayer1Bool);
  engine::Transform& t = getUp->GetTransform();
  const engine::Vector3 toBody = (spawn->Player2->GetTransform().Position() - t.Position()).Normalized();
  // Both vectors have length one, so the dot product is the cosine of the angle between them;
  // 0.999 allows about 2.6 degrees.
  EXPECT_GT(engine::Vector3::Dot(t.Forward(), toBody), 0.999f);
  // One frame moves the aim from the fighter's root position to his head, so the direction has to
  // be worked out again.
  driver.StepFrame();
  const engine::Vector3 toHead = (getUp->HeadPlayer2GO->GetTransform().Position() - t.Position()).Normalized();
  EXPECT_GT(engine::Vector3::Dot(t.Forward(), toHead), 0.999f);
}

}  // namespace

// The knock-out's flash: shown over the whole screen for the slow roll, taking no touch, and
// hidden again by its own clip's end; the replay and the re-enactment flash it anew.
TEST_F(FightStagingTest, TheKnockOutFlashesTheScreenOnceAndTakesNoTouch) {
  // Opened before Load, so errors logged while the scene loads also count in the final check.
  engine::LogCapture log;
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  auto* ending = OnController<game::Ending>();
  engine::GameObject* flash = ending->EndingFlashingUI.Get();
  ASSERT_NE(flash, nullptr);
  EXPECT_FALSE(flash->ActiveSelf());
  ASSERT_NE(flash->GetComponent<engine::Image>(), nullptr);
  EXPECT_FALSE(flash->GetComponent<engine::Image>()->RaycastTarget());
  ASSERT_TRUE(driver.StepUntil([&] { return BellRung(); }, 60.0f));
  // The result, player 1 by knock-out, is set by hand before the end scene is started.
  ending->Player1WinsBool = true;
  ending->KO_Bool = true;
  ending->StartEndScene(5);
  driver.StepFrame();
  EXPECT_TRUE(flash->ActiveInHierarchy());
  EXPECT_TRUE(flash->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("FlashingAnimation"));
  // 0.4 s at half speed lasts 0.8 s, which leaves 0.2 s to spare within the one-second limit.
  EXPECT_TRUE(driver.StepUntil([&] { return !flash->ActiveSelf(); }, 1.0f)) << "0.4 s of the clip, at half speed";
  // The replay, and the re-enactment of the finishing blow, flash the hidden overlay again.
  for (const bool reEnactment : {false, true}) {
    SCOPED_TRACE(reEnactment ? "re-enactment" : "replay");
    // The overlay is known to be hidden at this point, because the wait before each pass ended on
    // that. Seeing it active a frame later therefore means this routine showed it.
    ending->StartRoutine(reEnactment ? ending->Ending3() : ending->EndingPlayBack());
    driver.StepFrame();
    EXPECT_TRUE(flash->ActiveInHierarchy());
    EXPECT_TRUE(flash->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("FlashingAnimation"));
    EXPECT_TRUE(driver.StepUntil([&] { return !flash->ActiveSelf(); }, 1.0f));
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Every intro skip button clicks as it is pressed.
TEST_F(FightStagingTest, TheIntroSkipButtonsClick) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  auto* skip = OnController<game::SkipScript>();
  std::vector<engine::GameObject*> buttons;
  for (const auto& b : skip->skipBtns) buttons.push_back(b.Get());
  buttons.push_back(skip->SkipToFightBtn.Get());
  buttons.push_back(skip->BtnGO.Get());
  for (engine::GameObject* button : buttons) {
    ASSERT_NE(button, nullptr);
    auto* click = button->GetComponent<game::ButtonSound>();
    ASSERT_NE(click, nullptr) << button->Name();
    // Having the component isn't enough; it also needs a sound assigned.
    EXPECT_TRUE(click->BtnSound) << button->Name();
  }
  // The button isn't expected to be visible straight after loading, so the press waits until it
  // and its parents are active.
  ASSERT_TRUE(driver.StepUntil([&] { return skip->SkipToFightBtn->ActiveInHierarchy(); }, 10.0f));
  // Cleared just before the press, so a count of one means that this press alone made the click.
  engine::AudioPlayLog::Current().Clear();
  std::string why;
  ASSERT_TRUE(engine::UiDriver::Press("SkipToFight", &why)) << why;
  EXPECT_EQ(engine::AudioPlayLog::Current().Count("ButtonClick"), 1u);
  // Ten seconds are allowed here, against the 60 given to the tests that sit through the intro.
  EXPECT_TRUE(driver.StepUntil([&] { return BellRung(); }, 10.0f)) << "the press still skips to the fight";
}
