/*
 * Chooses the computer fighter's footwork by setting one step bool on its animator, and sets how
 * likely it is to block. Every fifth frame StepLoop measures the distance to the other fighter
 * and, once its timer has run out, picks a step by distance, stamina and whether either side is
 * hurt. At close range a random draw leads to one of several smaller pickers, which mostly turn
 * away from a backward step when far from the ring's middle. The chosen guard chance goes to
 * AICombat, while the raised guard itself depends on the blocked blows counted in HealthScript.
 */
#include "game/fight_controls/AIMovement.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight_controls/AICombat.h"

namespace game {

namespace {

constexpr int kFramesPerDecision = 5;
constexpr float kFarDistance = 2.5f;
constexpr float kClosingDistance = 2.05f;
constexpr float kTiredFarDistance = 2.35f;
constexpr float kRingCentreDistance = 2.55f;
constexpr float kCloseToPlayer = 1.05f;
constexpr float kDecisionWait = 0.65f;
constexpr float kTiredDecisionWait = 0.25f;
constexpr float kTiredStamina = 30.0f;
constexpr float kLongWait = 2.0f;
constexpr float kFullGuard = 100.0f;
constexpr int kGuardBlows = 4;
constexpr float kNoMoreBlocksSeconds = 3.0f;

void WrongChoice() {
  engine::Log::Info("Incorrect intelligence level.");
}

}  // namespace

void AIMovement::Update() {
  if (++notEveryFrame < kFramesPerDecision) return;
  notEveryFrame = 0;
  StepLoop();
}

void AIMovement::StepLoop() {
  // During an attack nothing below runs, so Timer and Distance keep their last values and the wait
  // resumes afterwards.
  if (!AI_AnimC || AI_AnimC->GetInteger("Attack") != 0) return;
  // Only one frame in five gets here, so the current frame's time stands in for all five.
  Timer += kFramesPerDecision * engine::Time::DeltaTime();
  if (OtherPlayer) {
    Distance = engine::Vector3::Distance(GetTransform().Position(), OtherPlayer->GetTransform().Position());
  }
  const bool hurt = Hurt();

  if (Stamina() > kTiredStamina) {
    if (Timer > Add_ExtraTime + kDecisionWait) {
      Timer = 0.0f;
      // The random extra widens both distance bands: with 0.2, big steps start beyond 2.7 and
      // small ones beyond 2.25.
      if (DefensivBool) RandomDistance = static_cast<float>(random->Range(0, 45)) / 100.0f;
      // The old step must be cleared first, or two step bools could be true together.
      ResetMovement();
      if (Distance > RandomDistance + kFarDistance) {
        ResetMovement();
        if (hurt) {
          CoverUp(true, false);
        } else {
          SetBlockChance(StartBlockChance);
          SetStep("BigStepForward");
        }
      } else if (Distance > RandomDistance + kClosingDistance) {
        if (hurt) {
          ResetMovement();
          CoverUp(false, false);
        } else {
          SetStep("StepForward");
          Add_ExtraTime = 0.0f;
          SetBlockChance(StartBlockChance);
        }
      } else {
        // Drawn before the hurt test, so a hurt fighter uses up a number too; moving it would
        // shift the later draws of a seeded source.
        RandomMovementInt = random->Range(1, 25);
        if (hurt) {
          ResetMovement();
          CoverUp(true, true);
        } else {
          Add_ExtraTime = 0.0f;
          SetBlockChance(StartBlockChance);
          MoveRandom2();
        }
      }
    }
  } else if (!hurt && Timer > kTiredDecisionWait) {
    // At 30 stamina or less there is no draw: it closes in from afar or on a hurt player,
    // otherwise gives ground. While hurt it skips this, but Timer keeps growing, so it decides at
    // once after recovering.
    ResetMovement();
    if (Distance > kTiredFarDistance) {
      SetStep("BigStepForward");
    } else if (MiddleDistance() > kRingCentreDistance) {
      // Too far from the ring's middle to back up, so it sidesteps instead.
      SetStep(PlayerHurt() ? "BigStepForward" : "BigStepRight");
    } else if (PlayerHurt()) {
      SetStep("BigStepForward");
    } else {
      BigStepBack();
    }
    Add_ExtraTime = 0.0f;
    Timer = 0.0f;
  }

  // The guard while hurt: up until enough blows are blocked, never while the guard is barred.
  if (AI_AnimC->GetBool("Injured")) {
    const HealthScript* health = GetGameObject().GetComponent<HealthScript>();
    const std::int32_t blocked = health ? health->BlockCounter2 : 0;
    if (NoMoreBlocksBool) {
      AI_AnimC->SetBool("BlockUp", false);
    } else {
      AI_AnimC->SetBool("BlockUp", blocked < ToWeakToBlockMoreInt + kGuardBlows);
    }
  }
}

void AIMovement::ResetMovement() {
  if (!AI_AnimC) return;
  for (const char* step : StepBools) AI_AnimC->SetBool(step, false);
}

void AIMovement::SetStep(const char* step) {
  if (AI_AnimC) AI_AnimC->SetBool(step, true);
}

bool AIMovement::Hurt() const {
  const InputScript* input = GetGameObject().GetComponent<InputScript>();
  return input != nullptr && input->NoPunchesKnockedOn;
}

bool AIMovement::PlayerHurt() const {
  const InputScript* input = OtherPlayer ? OtherPlayer->GetComponent<InputScript>() : nullptr;
  return input != nullptr && input->NoPunchesKnockedOn;
}

float AIMovement::Stamina() const {
  const HealthScript* health = GetGameObject().GetComponent<HealthScript>();
  // Without a HealthScript the stamina counts as 0, which selects the tired branch.
  return health ? health->energy : 0.0f;
}

float AIMovement::MiddleDistance() {
  // With no RingMiddle set, the last measured value is returned.
  if (RingMiddle) ringmiddleDistance = engine::Vector3::Distance(GetTransform().Position(), RingMiddle->Position());
  return ringmiddleDistance;
}

void AIMovement::SetBlockChance(float chance) {
  if (AICombat* combat = GetGameObject().GetComponent<AICombat>()) combat->Blockchance = chance;
}

// Picks the guard chance of a hurt fighter. The flags say which outcome earns the long wait; if
// the drawn one has no flag, Add_ExtraTime keeps its earlier value.
void AIMovement::CoverUp(bool extraWaitOnFullGuard, bool extraWaitOnNormal) {
  const int r = random->Range(0, 1000);
  if (AI_AnimC) AI_AnimC->SetBool("Injured", true);
  // A higher StepCounter makes the full guard rarer: at 0 only draws above 800 give the starting
  // chance, at 300 all above 500 do.
  if (r > 800 - StepCounter) {
    SetBlockChance(StartBlockChance);
    if (extraWaitOnNormal) Add_ExtraTime = kLongWait;
  } else {
    SetBlockChance(kFullGuard);
    if (extraWaitOnFullGuard) Add_ExtraTime = kLongWait;
  }
}

void AIMovement::ForwardOrBack() {
  SetStep(PlayerHurt() ? "StepForward" : "StepBackward");
}

void AIMovement::BigStepBack() {
  SetStep(BigStepBackward_Bool ? "BigStepBackwardSkilled" : "BigStepBackward");
}

int AIMovement::DrawK(int top) {
  // Truncation turns the draw into an index from 0: 2750 becomes 2.75, then 2, then 1. A top of
  // 5498 yields 0 to 4, and the last index comes up about half as often as the others because its
  // range stops midway.
  return static_cast<int>(static_cast<float>(random->Range(1000, top + 1)) / 1000.0f) - 1;
}

// Maps the draw to a step, relying on the caller to have cleared the old one. Of the 25 values 13
// close in or circle, 6 go to Escape and 3 to DefensiveMovement; an unlisted value only logs and
// leaves the fighter standing.
void AIMovement::MoveRandom2() {
  switch (RandomMovementInt) {
    case 1:
      SetStep("StepRight");
      break;
    case 3:
      SetStep("StepLeft");
      break;
    case 8:
    case 11:
    case 13:
    case 14:
    case 21:
    case 24:
      Escape();
      break;
    case 9:
    case 12:
    case 22:
      DefensiveMovement();
      break;
    case 20:
      if (MiddleDistance() < kRingCentreDistance) {
        ForwardOrBack();
      } else {
        SetStep("StepRight");
      }
      break;
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
    case 10:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 23:
    case 25: {
      const LookAtScript* look = GetGameObject().GetComponent<LookAtScript>();
      // This uses the facing component's distance, not the one measured every fifth frame; without
      // that component the fighter circles.
      if (look != nullptr && look->Distance > kCloseToPlayer) {
        SetStep("StepForward");
      } else {
        RotationMovement();
      }
      break;
    }
    default:
      WrongChoice();
  }
}

void AIMovement::DefensiveMovement() {
  if (Hurt()) return;
  switch (DrawK(5498)) {
    case 0:
    case 2:
      SetStep("StepLeft");
      break;
    case 1:
    case 3:
      if (MiddleDistance() >= kRingCentreDistance) {
        SetStep("StepLeft");
      } else {
        ForwardOrBack();
      }
      break;
    case 4:
      if (MiddleDistance() >= kRingCentreDistance) {
        SetStep("StepRight");
      } else {
        ForwardOrBack();
      }
      break;
    default:
      WrongChoice();
  }
}

void AIMovement::RotationMovement() {
  // Left is favoured: four of the eight indices always step left and three always step right,
  // though index 7 has only half weight.
  switch (DrawK(8498)) {
    case 0:
    case 4:
    case 6:
      SetStep("StepRight");
      break;
    case 1:
      if (MiddleDistance() < kRingCentreDistance) {
        ForwardOrBack();
      } else {
        SetStep("StepLeft");
      }
      break;
    case 2:
    case 3:
    case 5:
    case 7:
      SetStep("StepLeft");
      break;
    default:
      WrongChoice();
  }
}

void AIMovement::Escape() {
  if (Hurt()) {
    if (AI_AnimC) AI_AnimC->SetBool("BlockUp", true);
    return;
  }
  const int k = DrawK(3498);
  const bool playerHurt = PlayerHurt();
  switch (k) {
    case 0:
      // Backing up is allowed only near the ring's middle; farther out the same index becomes a
      // big step left.
      if (MiddleDistance() < kRingCentreDistance) {
        if (playerHurt) {
          SetStep("BigStepForward");
        } else {
          BigStepBack();
        }
        break;
      }
      SetStep(playerHurt ? "BigStepForward" : "BigStepLeft");
      break;
    case 1:
      SetStep(playerHurt ? "BigStepForward" : "BigStepRight");
      break;
    case 2:
      SetStep(playerHurt ? "BigStepForward" : "BigStepLeft");
      break;
    default:
      WrongChoice();
  }
}

void AIMovement::DefensiveMovement2() {
  if (Hurt()) return;
  // Clears the steps itself, unlike the pickers above, so it can be called outside the timed
  // decision.
  ResetMovement();
  if (Distance > 2.0f) {
    SetStep("StepForward");
  } else {
    BigStepBack();
  }
}

void AIMovement::NoMoreBlocks() {
  // Set before the routine starts, so StepLoop cannot raise the guard again in between.
  NoMoreBlocksBool = true;
  StartRoutine(NoMoreBlocksRoutine());
}

engine::Routine AIMovement::NoMoreBlocksRoutine() {
  engine::Log::Info("NOOO MORE BLOCKS");
  if (AI_AnimC) AI_AnimC->SetBool("BlockUp", false);
  co_await engine::WaitForSeconds(kNoMoreBlocksSeconds);
  NoMoreBlocksBool = false;
  // The count restarts with the ban's end; left at its limit, it would keep StepLoop from raising
  // the guard.
  if (HealthScript* health = GetGameObject().GetComponent<HealthScript>()) health->BlockCounter2 = 0;
}

}  // namespace game
