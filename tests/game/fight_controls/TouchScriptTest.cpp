/*
 * Steers a headless fight scene with a virtual stick and queued finger touches, and reads the
 * outcome from the fighter's animator: step bools for the stick, the integer "Attack" for swipes,
 * "BlockUp" for the guard. Hold and Swipe feed the input; StepsSet and Swipe's return value give
 * the result. Stamina in health->energy, the hurt flag on the controller and switches on the touch
 * script decide what comes out. State carries over between the cases inside a test, so the stick
 * is released and "Attack" is zeroed before the next one.
 */
#include "game/fight_controls/TouchScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/render/Screen.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight_controls/Controller.h"
#include "game/modes/TutorialScript.h"
#include "tests/game/support/FightAnimatorFixture.h"
#include "tests/game/support/GameContentFixture.h"

using engine::GameObject;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// StepsSet reports in this order, so expected lists must follow it: a hurt full push right is
// {"StepRight", "Injured"}, not the reverse. A step bool missing here would go unnoticed.
const std::vector<std::string> kSteps = {"StepForward",     "StepBackward",          "StepRight",    "StepLeft",
                                         "BigStepBackward", "BigStepForward",        "BigStepRight", "BigStepLeft",
                                         "Injured",         "BigStepBackwardSkilled"};

// The tutorial's ears: every report it hears, in order.
class HeardTutorial : public game::TutorialScript {
 public:
  void TutorialHooks() override { heard.emplace_back("hook"); }
  void Tutorial_UpperCut() override { heard.emplace_back("uppercut"); }
  void TutorialBodyPunches() override { heard.emplace_back("body"); }
  void Tutorial_Jab() override { heard.emplace_back("jab"); }
  // The spelling has to match the base class exactly, or override no longer compiles.
  void RecieveResult_Moevemnt_Backward_1() override { heard.emplace_back("small back"); }
  void RecieveResult_Moevemnt_Backward_1_BIG() override { heard.emplace_back("big back"); }
  std::vector<std::string> heard;
};

// The touch steps on the controller object with the controls, the player's fighter (animator,
// attack component, stamina) and the stick "Movement"; a 1280 x 720 screen (swipes from 36 px).
class TouchScriptTest : public ::testing::Test {
 protected:
  TouchScriptTest() : driver(content.engine, 0.01f) {
    engine::Screen::SetResolution(1280, 720);
    GameObject* player = GameObject::Create("Player1");
    animator = player->AddComponent<engine::Animator>();
    animator->SetController(gametest::FightController());
    input = player->AddComponent<game::InputScript>();
    // Switched off as a component, like the health and the controller below; the tests write their
    // fields directly and still see the touch script act through them.
    input->SetEnabled(false);
    health = player->AddComponent<game::HealthScript>();
    health->SetEnabled(false);
    // StartEnergy is the reference for the guard's limit of a fifth, here 20.
    health->energy = health->StartEnergy = 100.0f;
    stick = GameObject::Create("Movement")->AddComponent<engine::VirtualJoystick>();
    GameObject* logic = GameObject::Create("GameLogic");
    controller = logic->AddComponent<game::Controller>();
    controller->SetEnabled(false);
    controller->PlayerAnimator = animator;
    touch = logic->AddComponent<game::TouchScript>();
    touch->PlayerAnimator = animator;
    touch->HealthScriptS = health;
    touch->Joystick = stick;
    tutorial = GameObject::Create("Tutorial")->AddComponent<HeardTutorial>();
    // One frame runs before the test body, so the wiring above has to be complete by this point.
    driver.StepFrame();
  }
  // The resolution is set through static calls and would otherwise outlast the fixture.
  ~TouchScriptTest() override { engine::Screen::Reset(); }

  std::vector<std::string> StepsSet() const {
    std::vector<std::string> set;
    for (const std::string& s : kSteps) {
      if (animator->GetBool(s)) set.push_back(s);
    }
    return set;
  }

  // The stick stays held on return, so later frames still see the push until Release is called. At
  // 0.01 s a frame, 0.25 s is 25 frames.
  void Hold(Vector2 direction, float distance, float seconds) {
    stick->Hold(direction, distance);
    driver.StepSeconds(seconds);
  }

  // A finger from one point to another over three frames; the attack id it sent (then cleared).
  int Swipe(Vector2 from, Vector2 to) {
    // One phase is queued per frame, so the script meets Began, Moved and Ended in separate
    // frames.
    engine::Input::State().QueueTouch(3, TouchPhase::Began, from);
    driver.StepFrame();
    engine::Input::State().QueueTouch(3, TouchPhase::Moved, to);
    driver.StepFrame();
    engine::Input::State().QueueTouch(3, TouchPhase::Ended, to);
    driver.StepFrame();
    driver.StepFrame();
    const int id = animator->GetInteger("Attack");
    // Without this a swipe that sends nothing would return the previous id, and an attack still
    // set would also suppress the stick's steps.
    animator->SetInteger("Attack", 0);
    return id;
  }

  // Declared before the driver because members are built in this order and the driver is handed
  // content.engine.
  gametest::GameContentFixture content;
  engine::HeadlessDriver driver;
  engine::Animator* animator = nullptr;
  game::InputScript* input = nullptr;
  game::HealthScript* health = nullptr;
  engine::VirtualJoystick* stick = nullptr;
  game::Controller* controller = nullptr;
  game::TouchScript* touch = nullptr;
  HeardTutorial* tutorial = nullptr;
};

// On the stick, x is forward and back, and negative y is right. A half push needs more than 0.1 s
// before it steps, while a full push acts in its first frame. Too little stamina turns the big
// step into a small one: 99 gives BigStepForward, 30 gives StepForward.
TEST_F(TouchScriptTest, TheStickStepsByPushHoldStaminaAndHurt) {
  struct Case {
    const char* what;
    Vector2 direction;
    float distance;
    float seconds;
    float stamina;
    bool skilled;
    bool hurt;
    std::vector<std::string> steps;
  } cases[] = {
      {"half push, 0.1 s", {1, 0}, 0.5f, 0.1f, 99, false, false, {}},
      {"half push, 0.25 s", {1, 0}, 0.5f, 0.25f, 99, false, false, {"StepForward"}},
      {"half push back", {-1, 0}, 0.5f, 0.25f, 99, false, false, {"StepBackward"}},
      {"half push back, hurt", {-1, 0}, 0.5f, 0.25f, 99, false, true, {"Injured"}},
      {"half push right", {0, -1}, 0.5f, 0.25f, 99, false, false, {"StepRight"}},
      {"half push left", {0, 1}, 0.5f, 0.25f, 99, false, false, {"StepLeft"}},
      {"full push, first frame", {1, 0}, 1.0f, 0.01f, 99, false, false, {"BigStepForward"}},
      {"full push, tired", {1, 0}, 1.0f, 0.01f, 30, false, false, {"StepForward"}},
      {"full push back", {-1, 0}, 1.0f, 0.01f, 99, false, false, {"BigStepBackward"}},
      {"full push back, skilled", {-1, 0}, 1.0f, 0.01f, 99, true, false, {"BigStepBackwardSkilled"}},
      {"full push back, hurt", {-1, 0}, 1.0f, 0.01f, 99, false, true, {"Injured"}},
      {"full push forward, hurt", {1, 0}, 1.0f, 0.01f, 99, false, true, {"Injured"}},
      {"full push right", {0, -1}, 1.0f, 0.01f, 99, false, false, {"BigStepRight"}},
      {"full push right, hurt", {0, -1}, 1.0f, 0.01f, 99, false, true, {"StepRight", "Injured"}},
      {"full push left", {0, 1}, 1.0f, 0.01f, 99, false, false, {"BigStepLeft"}},
      {"near the diagonal both rules hold",
       {0.7f, -0.7f},
       1.0f,
       0.01f,
       99,
       false,
       false,
       {"BigStepForward", "BigStepRight"}},
      {"back diagonal: no big back step", {-0.8f, 0.6f}, 1.0f, 0.01f, 99, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The release needs a frame to take effect; it drops the steps and the hold time of the
    // previous case, which would otherwise show up in this one.
    stick->Release();
    driver.StepFrame();
    health->energy = c.stamina;
    // Selects the skilled variant of the big back step; when hurt, "Injured" replaces the backward
    // steps instead.
    touch->BigStepBackward_Bool = c.skilled;
    controller->NoPunchesKnockedOn = c.hurt;
    Hold(c.direction, c.distance, c.seconds);
    EXPECT_EQ(StepsSet(), c.steps);
  }
}

TEST_F(TouchScriptTest, WhileTheFighterAttacksTheStickMakesNoStepAndClearsThem) {
  Hold({1, 0}, 1.0f, 0.05f);
  ASSERT_EQ(StepsSet(), std::vector<std::string>{"BigStepForward"});
  animator->SetInteger("Attack", 2);
  // The stick is still fully pushed here, so it is the attack that clears the step and the hold
  // timer.
  driver.StepFrame();
  EXPECT_TRUE(StepsSet().empty());
  EXPECT_EQ(touch->DelayT, 0.0f);
}

TEST_F(TouchScriptTest, AStickHeldStillAndLetGoIsADodgeTap) {
  // A marker value: 10 means untouched, 100 an active dodge, 0 an expired one.
  input->DodgeChance = 10.0f;
  Hold({0, 0}, 0.0f, 0.1f);  // too short a hold
  stick->Release();
  driver.StepFrame();
  EXPECT_EQ(input->DodgeChance, 10.0f);
  Hold({0, 0}, 0.0f, 0.3f);
  EXPECT_TRUE(touch->Not_MovedJoystick);
  stick->Release();
  driver.StepFrame();
  EXPECT_EQ(input->DodgeChance, 100.0f);
  EXPECT_FALSE(touch->Not_MovedJoystick);
  // The dodge lasts between 0.55 and 0.65 s after the release. It then ends at 0, not at the
  // earlier 10.
  driver.StepSeconds(0.55f);
  EXPECT_EQ(input->DodgeChance, 100.0f);
  driver.StepSeconds(0.1f);
  EXPECT_EQ(input->DodgeChance, 0.0f);
  // A chance written meanwhile is kept.
  controller->DodgeActiv();
  input->DodgeChance = 40.0f;
  // Longer than the dodge lasted above, so the expiry has had its turn and has left the 40 alone.
  driver.StepSeconds(0.7f);
  EXPECT_EQ(input->DodgeChance, 40.0f);
}

// The screen is 1280 wide, so the right half starts at x = 640 and a swipe from 600 is ignored
// even though it ends at 900. The area's bottom lies between y = 190 and 199. A move of 30 px is
// under the 36 px swipe length and counts as a tap, hence the jab.
TEST_F(TouchScriptTest, SwipesOnTheRightHalfArePunches) {
  struct Case {
    const char* what;
    Vector2 from, to;
    int attack;
  } cases[] = {
      {"right swipe: hook", {800, 300}, {1000, 300}, 2},
      {"short right swipe: jab", {800, 300}, {830, 300}, 1},
      {"tap: jab", {800, 300}, {800, 300}, 1},
      {"up swipe: uppercut", {800, 300}, {800, 500}, 3},
      {"down swipe: body hook", {800, 500}, {800, 300}, 9},
      {"left swipe: nothing", {1000, 300}, {800, 300}, 0},
      {"45 degrees: nothing", {800, 300}, {900, 400}, 0},
      {"left half: nothing", {600, 300}, {900, 300}, 0},
      {"below the area: nothing", {800, 190}, {1000, 190}, 0},
      {"just above the area's bottom", {800, 199}, {1000, 199}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Swipe(c.from, c.to), c.attack);
  }
}

TEST_F(TouchScriptTest, WithoutStaminaOrWithButtonsOnlyNoPunchIsSent) {
  health->energy = 0.0f;
  EXPECT_EQ(Swipe({800, 300}, {1000, 300}), 0);
  // Stamina is back, so the missing punch below is due to the flag alone.
  health->energy = 50.0f;
  touch->No_Tutorial_Punches = true;
  EXPECT_EQ(Swipe({800, 300}, {1000, 300}), 0);
}

TEST_F(TouchScriptTest, TheTutorialHearsSwipesStepsAndItsLowerArea) {
  touch->TutorialBool = true;
  touch->TutorialGO = &tutorial->GetGameObject();
  // Lack of stamina stops the punch, not the report to the tutorial.
  health->energy = 0.0f;
  EXPECT_EQ(Swipe({800, 300}, {1000, 300}), 0);  // heard twice: the area lies in both passes
  EXPECT_EQ(tutorial->heard, (std::vector<std::string>{"hook", "hook"}));
  tutorial->heard.clear();
  health->energy = 50.0f;
  // y = 170 is below the normal punch area, so one pass matches and the jab is heard once.
  EXPECT_EQ(Swipe({800, 170}, {800, 170}), 1);  // only the tutorial's lower area
  EXPECT_EQ(tutorial->heard, std::vector<std::string>{"jab"});
  tutorial->heard.clear();
  // An up swipe from the tutorial's lower area.
  EXPECT_EQ(Swipe({800, 170}, {920, 330}), 3);
  // That swipe went 120 px right and 160 px up: 200 px long at about 53 degrees, steep enough to
  // count as up where 45 degrees counts as nothing.
  EXPECT_EQ(tutorial->heard, std::vector<std::string>{"uppercut"});
  tutorial->heard.clear();
  // With this set, a full push yields the small back step and the tutorial hears the small report.
  touch->No_BigSwipeBool = true;
  Hold({-1, 0}, 1.0f, 0.01f);
  EXPECT_EQ(StepsSet(), std::vector<std::string>{"StepBackward"});
  stick->Release();
  driver.StepFrame();
  touch->No_BigSwipeBool = false;
  Hold({-1, 0}, 1.0f, 0.01f);
  EXPECT_EQ(StepsSet(), std::vector<std::string>{"BigStepBackward"});
  EXPECT_EQ(tutorial->heard, (std::vector<std::string>{"small back", "big back"}));
}

TEST_F(TouchScriptTest, ASecondFingerHeldWithTheStickRaisesTheGuard) {
  stick->Hold({1, 0}, 0.3f);
  engine::Input::State().QueueTouch(1, TouchPhase::Began, {100, 100});
  engine::Input::State().QueueTouch(2, TouchPhase::Began, {300, 400});
  // The guard needs both fingers down for a while: not yet at 0.35 s, raised by 0.45 s.
  driver.StepSeconds(0.35f);
  EXPECT_FALSE(animator->GetBool("BlockUp"));
  driver.StepSeconds(0.1f);
  EXPECT_TRUE(animator->GetBool("BlockUp"));
  EXPECT_TRUE(controller->BlockingUp);
  // Tired below a fifth of the starting stamina: no guard.
  controller->ResetBlock();
  // Exactly a fifth of the starting 100. The 0.5 s that follow are longer than the hold that
  // raised the guard before, so time is not what keeps it down.
  health->energy = 20.0f;
  driver.StepSeconds(0.5f);
  EXPECT_FALSE(animator->GetBool("BlockUp"));
}

}  // namespace
