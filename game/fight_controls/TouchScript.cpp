/*
 * Turns the joystick and the touches into animator step bools and Controller calls, once per
 * frame. Update reads the stick into JoyStickPos and Distance, clears the old step, lets
 * SmallSteps or BigSteps set the new one from those two fields, and then handles touches and the
 * guard. Touches fills the shared swipe vectors and calls Punches when a finger lifts, so they
 * must be complete before PunchPass judges them. Stamina limits big steps, punches and the guard.
 */
#include "game/fight_controls/TouchScript.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/render/Screen.h"
#include "game/fight/HealthScript.h"
#include "game/fight_controls/Controller.h"
#include "game/modes/TutorialScript.h"

namespace game {

namespace {

// ResetMovement clears exactly these names. A step name passed to SetStep but absent here would
// stay true after the stick is released.
constexpr const char* kSteps[] = {"StepForward",     "StepBackward",          "StepRight",    "StepLeft",
                                  "BigStepBackward", "BigStepForward",        "BigStepRight", "BigStepLeft",
                                  "Injured",         "BigStepBackwardSkilled"};

// The stick: a small step after 0.2 s of holding below 0.65 of its reach, a big step at once
// beyond it while stamina is above 30.
constexpr float kHoldBeforeStep = 0.2f;
constexpr float kBigPush = 0.65f;
constexpr float kTiredStamina = 30.0f;
// These limits apply to a unit direction. Its larger component is at least 0.707, so a push in any
// direction sets at least one small step, and a diagonal such as (0.707, 0.707) sets two, forward
// and left.
constexpr float kAxis = 0.65f;
constexpr float kCross = 0.75f;
// Narrower limit for the big step back: with |y| below 0.45, x has to be below about -0.89.
constexpr float kBackCross = 0.45f;
// Swipes: the direction's main axis above 0.65, the other within 0.64.
constexpr float kSwipeAxis = 0.65f;
// Being smaller than kSwipeAxis, it keeps a swipe from matching two directions. The accepted cone
// is about 39 degrees to each side of an axis, so a 45 degree swipe matches none.
constexpr float kSwipeCross = 0.64f;
constexpr float kTutorialUpAxis = 0.55f;
constexpr float kSwipeAreaLeft = 0.5f;
constexpr float kSwipeAreaBottom = 0.275f;
constexpr float kTutorialAreaBottom = 0.205f;
constexpr float kTutorialAreaHeight = 0.9f;
// The two-finger guard: held 0.4 s, with more than a fifth of the starting stamina.
constexpr float kBlockHold = 0.4f;
constexpr float kBlockStamina = 0.2f;

}  // namespace

// A Controller assigned beforehand is kept. Both minimum distances come from the height, so a
// swipe needs the same length on either axis: 54 pixels on a screen 1080 high. They are computed
// once and don't follow a later change of resolution.
void TouchScript::Start() {
  if (!Controller) Controller = GetGameObject().GetComponent<game::Controller>();
  minDistanceX = static_cast<float>(engine::Screen::Height()) / 20.0f;
  minDistanceY = minDistanceX;
}

// Without a health script this gives 0, which rules out big steps, punches and the guard.
float TouchScript::Stamina() const {
  return HealthScriptS ? HealthScriptS->energy : 0.0f;
}

bool TouchScript::KnockedOn() const {
  return Controller && Controller->NoPunchesKnockedOn;
}

bool TouchScript::Attacking() const {
  return PlayerAnimator && PlayerAnimator->GetInteger("Attack") != 0;
}

void TouchScript::ResetMovement() {
  if (!PlayerAnimator) return;
  for (const char* step : kSteps) PlayerAnimator->SetBool(step, false);
}

void TouchScript::SetStep(const char* step) {
  if (PlayerAnimator) PlayerAnimator->SetBool(step, true);
}

void TouchScript::Update() {
  const float dt = engine::Time::DeltaTime();
  engine::VirtualJoystick* stick = Joystick.Get();
  const bool held = stick != nullptr && stick->Held();
  JoyStickPos = stick != nullptr ? stick->Direction().Normalized() : engine::Vector2();
  Distance = stick != nullptr ? stick->Distance() : 0.0f;

  // An attack counts like a released stick: the steps stop and the 0.2 s hold starts over once the
  // attack ends.
  if (!held || Attacking()) {
    DelayT = 0.0f;
    ResetMovement();
    // The flag comes from an earlier frame in which the stick was held past 0.2 s without being
    // pushed. Clearing it here gives one dodge per hold.
    if (Not_MovedJoystick) {
      if (Controller) Controller->DodgeActiv();
      Not_MovedJoystick = false;
    }
  } else {
    DelayT += dt;
    if (DelayT > kHoldBeforeStep && Distance < kBigPush) {
      ResetMovement();
      if (Distance > 0.0f) SmallSteps();
      Not_MovedJoystick = Distance == 0.0f;
    }
    // No hold time is needed here, and a tired fighter still moves, with small steps.
    if (Distance >= kBigPush) {
      ResetMovement();
      if (Stamina() > kTiredStamina) {
        BigSteps();
      } else {
        SmallSteps();
      }
    }
  }
  // Has to follow the resets above, because ResetMovement clears "Injured" as well.
  if (KnockedOn()) SetStep("Injured");
  if (No_Tutorial_Punches) return;
  // Runs before the guard so that a finger lifted in this frame restarts the guard's timer first.
  Touches();
  if (held) TwoFingerBlock(dt);
}

void TouchScript::SmallSteps() {
  const float x = JoyStickPos.x;
  const float y = JoyStickPos.y;
  if (x > kAxis && y > -kCross && y < kCross) SetStep("StepForward");
  if (x < -kAxis && y > -kCross && y < kCross) SetStep(KnockedOn() ? "Injured" : "StepBackward");
  if (y < -kAxis && x > -kCross && x < kCross) SetStep("StepRight");
  if (y > kAxis && x > -kCross && x < kCross) SetStep("StepLeft");
}

// In the tutorial No_BigSwipeBool chooses between small and big steps; outside it KnockedOn is
// what holds steps back. The tutorial is told about a step back on each frame the stick stays
// there.
void TouchScript::BigSteps() {
  const float x = JoyStickPos.x;
  const float y = JoyStickPos.y;
  TutorialScript* tutorial = TutorialBool && TutorialGO ? TutorialGO->GetComponent<TutorialScript>() : nullptr;
  const char* bigBack = BigStepBackward_Bool ? "BigStepBackwardSkilled" : "BigStepBackward";
  if (x < -kAxis && y > -kBackCross && y < kBackCross) {
    if (TutorialBool) {
      if (No_BigSwipeBool) {
        SetStep("StepBackward");
        if (tutorial != nullptr) tutorial->RecieveResult_Moevemnt_Backward_1();
      } else {
        SetStep(bigBack);
        if (tutorial != nullptr) tutorial->RecieveResult_Moevemnt_Backward_1_BIG();
      }
    } else {
      SetStep(KnockedOn() ? "Injured" : bigBack);
    }
  }
  if (x > kAxis && y > -kCross && y < kCross) {
    if (TutorialBool) {
      SetStep(No_BigSwipeBool ? "StepForward" : "BigStepForward");
    } else if (!KnockedOn()) {
      SetStep("BigStepForward");
    }
  }
  if (y < -kAxis && x > -kCross && x < kCross) {
    const bool small = TutorialBool ? No_BigSwipeBool : KnockedOn();
    SetStep(small ? "StepRight" : "BigStepRight");
  }
  if (y > kAxis && x > -kCross && x < kCross) {
    SetStep(TutorialBool && No_BigSwipeBool ? "StepLeft" : "BigStepLeft");
  }
}

// All fingers share one set of vectors, so the latest touch to begin sets the start that the next
// finished touch is measured from.
void TouchScript::Touches() {
  const int count = engine::Input::TouchCount();
  for (int i = 0; i < count; ++i) {
    const engine::Touch& touch = engine::Input::GetTouch(i);
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        EndVector2 = engine::Vector2();
        directionAttack = engine::Vector2();
        ScreenScaleV2 = touch.position;
        StartVector2 = touch.position;
        startPosAttack = touch.position;
        break;
      case engine::TouchPhase::Moved:
        ScreenScaleV2 = touch.position;
        break;
      case engine::TouchPhase::Ended: {
        // Measured to the last position seen while moving. From (1200, 500) to (1400, 540) d is
        // (200, 40), the direction about (0.98, 0.20): a swipe to the right.
        const engine::Vector2 d = ScreenScaleV2 - StartVector2;
        directionAttack = d.Normalized();
        EndVector2 = engine::Vector2(std::fabs(d.x), std::fabs(d.y));
        DelayBlockF = 0.0f;
        Punches();
        break;
      }
      default:
        break;
    }
  }
}

void TouchScript::TwoFingerBlock(float dt) {
  // The layer count is tested first because layer index 2 exists only with at least three layers.
  if (engine::Input::TouchCount() != 2 || Attacking() || !PlayerAnimator || PlayerAnimator->LayerCount() <= 2 ||
      !PlayerAnimator->GetCurrentAnimatorStateInfo(2).IsName("New State")) {
    return;
  }
  DelayBlockF += dt;
  const float start = HealthScriptS ? HealthScriptS->StartEnergy : 0.0f;
  // With a StartEnergy of 100 the guard needs more than 20. If only YouCanBlockAgain or stamina is
  // lacking, the time keeps adding up and the guard rises as soon as both allow it.
  if (DelayBlockF > kBlockHold && Controller && Controller->YouCanBlockAgain && Stamina() > kBlockStamina * start) {
    Controller->BlockUP();
    DelayBlockF = 0.0f;
  }
}

// At a height of 1080 the normal area starts at 297 and the tutorial's at 221.4. They overlap, so
// in the tutorial a touch begun in both goes through both passes.
void TouchScript::Punches() {
  const auto height = static_cast<float>(engine::Screen::Height());
  PunchPass(kSwipeAreaBottom * height, height, kSwipeAxis);
  if (TutorialBool)
    PunchPass(kTutorialAreaBottom * height, (kTutorialAreaBottom + kTutorialAreaHeight) * height, kTutorialUpAxis);
}

// Only the starting point has to lie in the rectangle; the swipe may end anywhere. The tutorial is
// told about the gesture even without stamina, while the controller is not.
void TouchScript::PunchPass(float bottom, float top, float upThreshold) {
  const auto width = static_cast<float>(engine::Screen::Width());
  const engine::Vector2 start = startPosAttack;
  if (start.x < kSwipeAreaLeft * width || start.x >= width || start.y < bottom || start.y >= top) return;
  game::Controller* controls = Controller.Get();
  TutorialScript* tutorial = TutorialBool && TutorialGO ? TutorialGO->GetComponent<TutorialScript>() : nullptr;
  const bool stamina = Stamina() > 0.0f;
  const engine::Vector2 dir = directionAttack;
  if (dir.x > kSwipeAxis && dir.y > -kSwipeCross && dir.y < kSwipeCross && EndVector2.x > minDistanceX) {
    if (stamina && controls != nullptr) controls->SwipeR();
    if (tutorial != nullptr) tutorial->TutorialHooks();
  }
  if (dir.y > upThreshold && dir.x > -kSwipeCross && dir.x < kSwipeCross && EndVector2.y > minDistanceY) {
    if (stamina && controls != nullptr) controls->SwipeUP();
    if (tutorial != nullptr) tutorial->Tutorial_UpperCut();
  }
  if (dir.y < -kSwipeAxis && dir.x > -kSwipeCross && dir.x < kSwipeCross && EndVector2.y > minDistanceY) {
    if (stamina && controls != nullptr) controls->SwipeDown();
    if (tutorial != nullptr) tutorial->TutorialBodyPunches();
  }
  // A tap must stay below the minimum on both axes, which excludes each of the swipes above.
  if (EndVector2.y < minDistanceY && EndVector2.x < minDistanceX) {
    if (stamina && controls != nullptr) controls->TapJabHead();
    if (tutorial != nullptr) tutorial->Tutorial_Jab();
  }
}

}  // namespace game
