/*
 * Checks the player's controls from a press to what it changes on the animator, the opponent and
 * the bars. Punches, blocks and dodges are called directly on the controller, through the button
 * handler and pad, or through queued keys, and are read back from animator values and the
 * controller's own flags. A punch shows at once, while blocks and dodges run over time, so those
 * tests step 0.01 s frames and measure game time. Block, dodge and punch affect each other, so
 * several tests start one while another is still running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight_controls/ButtonPressedHandler.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/SendInput.h"
#include "game/fight_controls/Tackle.h"
#include "tests/game/support/FightAnimatorFixture.h"
#include "tests/game/support/GameContentFixture.h"
#include "tests/game/support/RecordingTutorial.h"

using engine::GameObject;

namespace {

// The controls with the player's fighter (animator, health and stamina), the opponent's attack
// component, the block button and the two bars.
class ControllerTest : public ::testing::Test {
 protected:
  // Timed checks allow 0.03 s either way, which is three of these frames.
  ControllerTest() : driver(content.engine, 0.01f) {
    GameObject* player = GameObject::Create("Player1");
    animator = player->AddComponent<engine::Animator>();
    animator->SetController(gametest::FightController());
    health = player->AddComponent<game::HealthScript>();
    health->SetEnabled(false);
    // Full stamina equals the starting value, so the guard's limit of a fifth lies at 20 and the
    // block test's 19 falls just below it.
    health->energy = health->StartEnergy = 100.0f;
    GameObject* opponent = GameObject::Create("Player2");
    other = opponent->AddComponent<game::InputScript>();
    other->SetEnabled(false);
    controller = GameObject::Create("GameLogic")->AddComponent<game::Controller>();
    controller->PlayerAnimator = animator;
    controller->OtherPlayerInputScript = other;
    GameObject* button = GameObject::Create("Block");
    blockButton = button->AddComponent<engine::Button>();
    controller->blockButton = button;
    controller->BlockBarBorderGO = GameObject::Create("BlockBorder");
    controller->DodgeBarBorderGO = GameObject::Create("DodgeBorder");
    controller->BlockBar = GameObject::Create("BlockBar")->AddComponent<engine::Image>();
    controller->DodgeBar = GameObject::Create("DodgeBar")->AddComponent<engine::Image>();
    controller->Filling_CD_Dodge = GameObject::Create("DodgeCooldown")->AddComponent<engine::Image>();
    controller->DodgeCD_Text = GameObject::Create("DodgeCooldownText")->AddComponent<engine::Text>();
  }

  // The attack number is how a punch reaches the animator; 0 means that none was sent.
  int Attack() const { return animator->GetInteger("Attack"); }
  // Seconds until the condition holds.
  double Until(const std::function<bool()>& condition, float maxSeconds = 30.0f) {
    // Measured in game time from the moment of the call, so anything stepped before it is not
    // counted. A time-out is reported as a failure, and the elapsed time is still returned.
    const double from = engine::Time::GameTime();
    EXPECT_TRUE(driver.StepUntil(condition, maxSeconds));
    return engine::Time::GameTime() - from;
  }

  gametest::GameContentFixture content;
  engine::HeadlessDriver driver;
  engine::Animator* animator = nullptr;
  game::HealthScript* health = nullptr;
  game::InputScript* other = nullptr;
  game::Controller* controller = nullptr;
  engine::Button* blockButton = nullptr;
};

}  // namespace

// A right punch has the number of its left one plus 3: head 1 to 3 become 4 to 6, body 7 to 9
// become 10 to 12. The right one is sent when the left is still requested in Attack or already
// playing as a state; after a right one, as in the row starting from 4, the left comes again.
TEST_F(ControllerTest, RepeatedPunchesAlternateLeftAndRight) {
  game::Controller& c = *controller;
  const std::function<void()> punches[] = {[&] { c.TapJabHead(); }, [&] { c.SwipeR(); },    [&] { c.SwipeUP(); },
                                           [&] { c.TapJabBody(); }, [&] { c.SwipeRLow(); }, [&] { c.SwipeDown(); }};
  struct Case {
    int punch;  // index into punches
    int startAttack;
    const char* state;
    int sent;
  } cases[] = {
      {0, 0, "idle", 1},          {0, 1, "idle", 4},     {0, 0, "LeftJab", 4},       {0, 4, "idle", 1},
      {1, 0, "idle", 2},          {1, 0, "LeftHook", 5}, {2, 3, "idle", 6},          {3, 0, "LeftJabBody", 10},
      {4, 0, "LeftHookBody", 11}, {5, 0, "idle", 9},     {5, 0, "LeftHookBody", 12},
  };
  for (const Case& k : cases) {
    animator->SetInteger("Attack", k.startAttack);
    // No frame runs between setting up the row and the punch, so the punch sees exactly this
    // attack number and state.
    animator->Play(k.state, 0);
    punches[k.punch]();
    EXPECT_EQ(Attack(), k.sent) << k.state << " from " << k.startAttack;
  }
}

// The exhaustion check stops only the attack number. Ending the block and clearing its hit count
// happen regardless, so an exhausted player still loses the guard by punching.
TEST_F(ControllerTest, AnExhaustedPlayersPunchStillEndsBlockAndDodgeButSendsNothing) {
  controller->BlockUP();
  // A count other than zero, so that the reset below can be seen.
  health->BlockCounter2 = 1;
  controller->NoPunchesKnockedOn = true;
  controller->SwipeR();
  EXPECT_EQ(Attack(), 0);
  EXPECT_FALSE(controller->BlockingUp);
  EXPECT_FALSE(animator->GetBool("BlockUp"));
  EXPECT_EQ(health->BlockCounter2, 0);
}

// A block lasts 2 s, and an extra time of 0.5 makes it 3 s, so the extra counts double; tutorial
// mode stretches it to 12 s.
TEST_F(ControllerTest, ABlockLastsItsTimeAndBreaksOnTheBlockedHits) {
  struct Case {
    float extraTime;
    bool tutorial;
    double seconds;
  } cases[] = {{0.0f, false, 2.0}, {0.5f, false, 3.0}, {0.0f, true, 12.0}};
  for (const Case& c : cases) {
    controller->ExtraBlockTime = c.extraTime;
    controller->TutorialBool = c.tutorial;
    controller->BlockUP();
    EXPECT_TRUE(animator->GetBool("BlockUp"));
    EXPECT_TRUE(controller->BlockBarBorderGO->ActiveSelf());
    EXPECT_NEAR(Until([&] { return !controller->BlockingUp; }), c.seconds, 0.03) << c.extraTime;
    EXPECT_FALSE(animator->GetBool("BlockUp"));
    EXPECT_FALSE(controller->BlockBarBorderGO->ActiveSelf());
  }
  controller->TutorialBool = false;
  for (int extra : {0, 1}) {
    controller->ExtraBlockCounter = extra;
    controller->BlockUP();
    // With no extra blocks the second hit breaks the guard; with one extra, hits 1 and 2 hold and
    // the third breaks it. Only a few frames pass, so the 2 s limit cannot be what ends the block.
    for (int hit = 1; hit < 2 + extra; ++hit) {
      health->BlockCounter2 = hit;
      driver.StepFrame();
      EXPECT_TRUE(controller->BlockingUp) << hit;
    }
    health->BlockCounter2 = 2 + extra;
    driver.StepFrame();
    EXPECT_FALSE(controller->BlockingUp) << extra;
  }
  controller->BlockUP();
  health->energy = 19.0f;  // below a fifth of full stamina the guard drops at the next frame
  driver.StepFrame();
  EXPECT_FALSE(animator->GetBool("BlockUp"));
}

// The dodge itself lasts about 2 s but the cool-down runs on to 4.5 s after the press. A press at
// 3 s is therefore refused although no dodge is active, and one at 4.6 s is accepted.
TEST_F(ControllerTest, ADodgeHasACoolDownAndIsHandedToTheOpponent) {
  controller->DodgeUP();
  EXPECT_TRUE(controller->DodgeBool);
  EXPECT_EQ(controller->DodgeCD_Text->GetText(), "3");
  driver.StepFrame();
  EXPECT_TRUE(other->DummyDodgeActive);
  EXPECT_GT(controller->Filling_CD_Dodge->FillAmount(), 1.0f - 1e-6f);  // 4.5 / 3.5 shows full
  EXPECT_NEAR(Until([&] { return !controller->DodgeBool; }), 2.0, 0.03);
  // The opponent's flag follows the dodge from frame to frame, so it is read one frame after the
  // dodge has ended.
  driver.StepFrame();
  EXPECT_FALSE(other->DummyDodgeActive);
  driver.StepSeconds(0.9f);  // 3 s after the press
  controller->DodgeUP();
  EXPECT_FALSE(controller->DodgeBool);
  driver.StepSeconds(1.6f);  // 4.6 s after the press
  EXPECT_FALSE(controller->Filling_CD_Dodge->GetGameObject().ActiveSelf());
  controller->DodgeUP();
  EXPECT_TRUE(controller->DodgeBool);
  EXPECT_FALSE(controller->BlockingUp);
}

namespace {

// The tutorial's dodge report, noting whether the dodge animation was already asked for.
class DodgeWatchingTutorial : public gametest::RecordingTutorial {
 public:
  // Keeps the base class's recording, so Count still works, and samples the trigger at the moment
  // of the report; reading it after DodgeUP would not show the order.
  void SendEndOfDodingEvent() override {
    RecordingTutorial::SendEndOfDodingEvent();
    animationAlreadyAsked = watched->GetBool("DodgeStart");
  }
  // Must be set before the first report, since the override reads through it without a check.
  engine::Animator* watched = nullptr;
  // Starts as true so that a report that never arrives fails the test instead of passing it.
  bool animationAlreadyAsked = true;
};

}  // namespace

// Every accepted dodge is reported to the tutorial while the controls are in tutorial mode,
// before the dodge animation is asked for; a dodge refused by the cool-down reports nothing.
TEST_F(ControllerTest, AcceptedDodgesAreReportedToTheTutorialInTutorialMode) {
  auto* tutorial = GameObject::Create("Tutorial")->AddComponent<DodgeWatchingTutorial>();
  tutorial->watched = animator;
  controller->totorialS = tutorial;
  controller->DodgeUP();
  EXPECT_EQ(tutorial->Count("SendEndOfDodingEvent"), 0) << "not in tutorial mode";
  // Just past the 4.5 s cool-down, so the second dodge is accepted.
  driver.StepSeconds(4.6f);
  controller->TutorialBool = true;
  // The first dodge asked for this trigger as well; left set, it would look as if the second
  // animation had come before its report.
  animator->ResetTrigger("DodgeStart");
  controller->DodgeUP();
  EXPECT_EQ(tutorial->Count("SendEndOfDodingEvent"), 1);
  EXPECT_FALSE(tutorial->animationAlreadyAsked);
  EXPECT_TRUE(animator->GetBool("DodgeStart"));
  controller->DodgeUP();
  EXPECT_EQ(tutorial->Count("SendEndOfDodingEvent"), 1) << "the cool-down refuses the second";
}

TEST_F(ControllerTest, ABlockDuringADodgeStopsItWithoutBreakingTheDodgeAnimation) {
  controller->DodgeUP();
  driver.StepSeconds(0.5f);
  // Cleared after the dodge has started, so the check at the end sees only what the block does.
  animator->ResetTrigger("BreakDodge");
  controller->BlockUP();
  driver.StepFrame();
  EXPECT_FALSE(controller->DodgeBool);
  EXPECT_FALSE(other->DummyDodgeActive);
  EXPECT_TRUE(controller->DodgeBarBorderGO->ActiveSelf());  // the dodge bar stays shown
  EXPECT_FALSE(animator->GetBool("BreakDodge"));
}

// The button follows the attack number once per frame, so each change needs a step before it
// shows.
TEST_F(ControllerTest, TheBlockButtonTakesPressesOnlyWhileThePlayerIsNotAttacking) {
  animator->SetInteger("Attack", 2);
  driver.StepFrame();
  EXPECT_FALSE(blockButton->Interactable());
  animator->SetInteger("Attack", 0);
  driver.StepFrame();
  EXPECT_TRUE(blockButton->Interactable());
}

TEST_F(ControllerTest, ButtonCodesRouteToTheControlsAndTheirPadDirections) {
  engine::LogCapture log;
  auto* handler = GameObject::Create("Button")->AddComponent<game::ButtonPressedHandler>();
  handler->controllerScript = controller;
  struct Case {
    int code;
    int attack;
  } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 7}, {5, 8}, {6, 9}};
  for (const Case& c : cases) {
    // Back to 0 before each code; otherwise a repeated punch could be answered with its right-hand
    // number.
    animator->SetInteger("Attack", 0);
    handler->SwitchInt = c.code;
    handler->Press();
    EXPECT_EQ(Attack(), c.attack) << c.code;
  }
  // 10 is the block and 9 the dodge, pressed here while the block is still up. 11 has no control,
  // so it only leaves the fallback message in the log.
  handler->SwitchInt = 10;
  handler->Press();
  EXPECT_TRUE(controller->BlockingUp);
  handler->SwitchInt = 9;
  handler->Press();
  EXPECT_TRUE(controller->DodgeBool);
  handler->SwitchInt = 11;
  handler->Press();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Incorrect intelligence level."));
  auto* pad = GameObject::Create("Pad")->AddComponent<game::SendInput>();
  pad->Controller = controller;
  const char* bools[] = {"ForwardBool", "BackwardBool", "LeftBool", "RightBool"};
  for (int n = 0; n < 4; ++n) {
    // The pad's number picks the direction in the order of the list above; ZControllerP2 switches
    // its bool on and ZControllerP off again.
    pad->SendEndInt = n;
    pad->ZControllerP2();
    EXPECT_TRUE(animator->GetBool(bools[n]));
    pad->ZControllerP();
    EXPECT_FALSE(animator->GetBool(bools[n]));
  }
}

namespace {

// Development builds: "0" puts both fighters in the ground clinch (the player on top), "t"
// starts the player's armbar from there, which ends the clinch on both animators.
TEST_F(ControllerTest, TheDevelopmentKeysZeroAndTStartTheGroundClinchAndTheArmbar) {
  // The clinch needs both animators, so the opponent, a bare input component in the fixture, gets
  // its own here. The tackle component sits on the player's object and is given both.
  GameObject* opponent = &other->GetGameObject();
  auto* otherAnimator = opponent->AddComponent<engine::Animator>();
  otherAnimator->SetController(gametest::FightController());
  controller->OtherPlayerAnimC = otherAnimator;
  auto* tackle = animator->GetGameObject().AddComponent<game::Tackle>();
  tackle->SetEnabled(false);
  tackle->Player1AnimC = animator;
  tackle->Player2AnimC = otherAnimator;
  driver.StepFrames(1);
  engine::Input::State().QueueKey(engine::KeyCode::Alpha0, true);
  driver.StepFrames(1);
  // Released right after its frame, so that the key is not still held when the next one is tried.
  engine::Input::State().QueueKey(engine::KeyCode::Alpha0, false);
  // 202 is the fighter on top and 201 the one underneath; both return to 0 once the armbar takes
  // over.
  EXPECT_EQ(animator->GetInteger("GroundInt"), 202);
  EXPECT_EQ(otherAnimator->GetInteger("GroundInt"), 201);
  engine::Input::State().QueueKey(engine::KeyCode::T, true);
  driver.StepFrames(1);
  engine::Input::State().QueueKey(engine::KeyCode::T, false);
  EXPECT_EQ(animator->GetInteger("GroundInt"), 0);
  EXPECT_EQ(otherAnimator->GetInteger("GroundInt"), 0);
}

}  // namespace
