/*
 * Turns the blows a fighter takes into a counter that, once full, starts a timed critical event on
 * that fighter. CriticalBuildUp raises the counter, CriticalRegen lowers it and CriticalEventCheck
 * compares it with MaxStepsCounter and starts BodyHurtedAlot. That routine rewards the other
 * fighter, sets up HUD and camera, and starts TiredFunc and DisableCriticalImage on timers of
 * their own. CriticalDamageBool2 is the state shared by both fighters' components: while one has
 * it set, neither can start another event.
 */
#include "game/fight/HealthScript.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/PlaySingleAudio.h"
#include "game/fight/HealthScriptShared.h"
#include "game/fight/InputScript.h"
#include "game/fight/RoundTimer.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Controller.h"
#include "game/presentation/CameraScript.h"

namespace game {

using namespace health_script;

namespace {

// With a combo factor and stamina factor of 1, this value gives 6 * 1.25 = 7.5, exactly the cap on
// a single build-up.
constexpr float kMaxKnockoutValue = 6.0f;

}  // namespace

// The critical counter

void HealthScript::CriticalBuildUp(float comboFactor) {
  // The stamina factor is 1 with a full pool and nears 2 as it drains, then jumps to 5 at 25
  // stamina or less.
  const float f = energy <= 25.0f ? 5.0f : 2.0f - energy / MaxEnergyPool;
  // The cap is written back to the field, even when the opponent's event stops the build-up below.
  NextPunchKO_Value = std::min(NextPunchKO_Value, kMaxKnockoutValue);
  const float k = NextPunchKO_Value;
  const HealthScript* opponent = OtherHealth();
  if (opponent != nullptr && opponent->CriticalDamageBool2) {
    return;
  }
  // For example, combo factor 1, a full pool and a knockout value of 2 give 2.5; at 25 stamina the
  // same blow would give 12.5 and is cut to 7.5.
  const float a = std::min(7.5f, comboFactor * f * (k * 1.25f));
  const float w = ComputerFighter() ? 0.925f : 0.825f;
  const float lifeShare = StartLife > 0.0f ? life / StartLife : 0.0f;
  // Low life adds up to a fifth: the factor is 1.0 at full life and 1.2 at zero. The 2.5 from
  // above thus adds about 2.31 to the computer and 2.06 to the player at full life.
  CriticalCounter += (1.2f - lifeShare / 5.0f) * a * w;
}

// Adds nothing to the counter: it only lifts a negative one to zero and tints BodyImage from white
// towards red. A counter of 30 out of 120 leaves green and blue at 0.75.
void HealthScript::ShowNewCriticalRegen() {
  if (CriticalDamageBool2) {
    return;
  }
  CriticalCounter = std::max(CriticalCounter, 0.0f);
  ColorValue = MaxStepsCounter > 0 ? CriticalCounter / static_cast<float>(MaxStepsCounter) : 0.0f;
  if (BodyImage) {
    BodyImage->SetColor({1.0f, 1.0f - ColorValue, 1.0f - ColorValue, 1.0f});
  }
}

void HealthScript::CriticalRegen() {
  if (CriticalDamageBool2) {
    return;
  }
  const float share = MaxEnergyPool > 0.0f ? energy / MaxEnergyPool : 0.0f;
  // One call removes 1.89 with a full pool and about 2.65 with an empty one.
  CriticalCounter = std::max(0.0f, CriticalCounter - 1.89f * (1.4f - share / 2.5f));
  ShowNewCriticalRegen();
}

void HealthScript::CriticalEventCheck() {
  const HealthScript* opponent = OtherHealth();
  const bool opponentInEvent = opponent != nullptr && opponent->CriticalDamageBool2;
  if (CriticalCounter >= static_cast<float>(MaxStepsCounter) && !CriticalDamageBool2 && !opponentInEvent) {
    CriticalCounter = static_cast<float>(MaxStepsCounter);
    StartRoutine(BodyHurtedAlot());
  }
}

engine::Routine HealthScript::BodyHurtedAlot() {
  HealthScript* opponent = OtherHealth();
  // Whichever side is hurt, this ends up as the computer's combat component, or null if there is
  // none.
  AICombat* computerCombat = nullptr;
  if (ComputerFighter()) {
    computerCombat = GetGameObject().GetComponent<AICombat>();
  } else if (OtherPlayerAnimC) {
    computerCombat = OtherPlayerAnimC->GetGameObject().GetComponent<AICombat>();
  }
  Show(criticalImage.Get(), true);
  InCriticalCounter += 1;
  criticalCounts += 1;
  if (criticalText) {
    criticalText->SetText(std::to_string(criticalCounts));
    if (criticalCounts >= 3) {
      criticalText->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    }
  }
  CriticalCounter = std::min(CriticalCounter, static_cast<float>(MaxStepsCounter));
  NoEndingOfCritNow = false;
  if (ChanceOnClinch && roundtimerS && roundtimerS->timer > 10.0f) {
    if (!ComputerFighter()) {
      if (engine::Random::Range(0, 1000) <= 332 && SuperPunchBtn2) {
        SuperPunchBtn2->SetActive(true);
        if (auto* picture = SuperPunchBtn2->GetComponent<engine::Image>()) {
          picture->SetSprite(ClinchImage);
        }
        PlayParticleSound();
        if (this_InpustScript) {
          this_InpustScript->SuperBtn2Int = 4;
          this_InpustScript->GroundBtnGO2 = SuperPunchBtn2;
        }
        if (Controller_Script) {
          Controller_Script->GroundBtnGO2 = SuperPunchBtn2;
        }
      }
    } else if (engine::Random::Range(0, 1000) <= 274 && computerCombat != nullptr) {
      computerCombat->ClinchFunction();
    }
  }
  if (!ComputerFighter() && computerCombat != nullptr) {
    // The old value must be saved before it is overwritten, as the end of the event restores it
    // from here.
    savedMoreAgressiv_ = computerCombat->MoreAgressivF;
    computerCombat->MoreAgressivF = 500.0f;
  }
  // The two flags mirror each other: the first gives this fighter stamina and calls the extra
  // damage on the opponent's component, the second does the reverse.
  if (RageWhenYouAreInCritical) {
    GetEnergy(25.0f);
    if (opponent != nullptr) {
      opponent->GetExtraDamageFunc(6.0f);
    }
  }
  if (Rage_When_You_Cause_Critcial_Bool) {
    if (opponent != nullptr) {
      opponent->GetEnergy(25.0f);
    }
    GetExtraDamageFunc(3.0f);
  }
  if (CriticalSoundGO) {
    if (auto* sound = CriticalSoundGO->GetComponent<PlaySingleAudio>()) {
      sound->SucessSound();
    }
  }
  if (BodyImage) {
    Enable(BodyImage->GetGameObject().GetComponent<engine::Animator>(), true);
  }
  // From here CriticalRegen and ShowNewCriticalRegen leave this counter alone, and the opponent's
  // CriticalBuildUp adds nothing.
  CriticalDamageBool2 = true;
  if (opponent != nullptr) {
    opponent->GetEnergy(50.0f);
    // The flag is read from the hurt fighter's component, yet it doubles the opponent's gain from
    // 50 to 100.
    if (GetStaminaBoostOnCriticalEvent) {
      opponent->GetEnergy(50.0f);
    }
  }
  DrawEnergy();
  if (MainCamGO) {
    if (auto* animator = MainCamGO->GetComponent<engine::Animator>()) {
      animator->Play("Colorize");
    }
    if (auto* camera = MainCamGO->GetComponent<engine::Camera>()) {
      camera->SetColorCorrection(true);
    }
  }
  if (camScript) {
    if (ComputerFighter()) {
      camScript->CamRotatePlayer2 = true;
    } else {
      camScript->CamRotatePlayer1 = true;
    }
  }
  if (ComputerFighter()) {
    if (auto* movement = GetGameObject().GetComponent<AIMovement>()) {
      movement->StepCounter += 100;
    }
  }
  // Neither routine is awaited, so their five seconds run alongside the wait below.
  StartRoutine(TiredFunc(5.0f, true));
  StartRoutine(DisableCriticalImage(5.0f));
  const bool tutorial = IsTutorial();
  if (tutorial && ComputerFighter()) {
    co_await engine::WaitForSeconds(50.0f);
  }
  co_await engine::WaitForSeconds(ExtraTimeCriticalEventBool ? 5.0f : 6.0f);
  // NoEndingOfCritNow was cleared at the start, so true here means it was set during the wait. The
  // event then stays open, with its flag and camera effect still on.
  if (tutorial || NoEndingOfCritNow) {
    co_return;
  }
  // The next event needs 10 more points, more than one CriticalBuildUp call can add (about 8.3 at
  // zero life).
  CriticalCounter = static_cast<float>(MaxStepsCounter) - 10.0f;
  if (opponent != nullptr) {
    // This may go below zero; the opponent's next ShowNewCriticalRegen outside an event lifts it
    // back.
    opponent->CriticalCounter -= 4.0f;
  }
  if (!ComputerFighter() && computerCombat != nullptr) {
    computerCombat->MoreAgressivF = savedMoreAgressiv_;
  }
  EndCriticalEvent();
  Show(criticalFX.Get(), false);
  Show(criticalImage.Get(), false);
}

// The event's marks on the fighter, the HUD and the camera are cleared.
void HealthScript::EndCriticalEvent() {
  // CriticalCounter is not touched here, so a caller has to lower it too, or a full counter would
  // let CriticalEventCheck start the next event at once.
  CriticalDamageBool2 = false;
  CriticalInt = 0;
  if (BodyImage) {
    Enable(BodyImage->GetGameObject().GetComponent<engine::Animator>(), false);
  }
  if (MainCamGO) {
    if (auto* camera = MainCamGO->GetComponent<engine::Camera>()) {
      camera->SetColorCorrection(false);
    }
  }
  if (camScript) {
    camScript->CamRotatePlayer1 = false;
    camScript->CamRotatePlayer2 = false;
  }
}

engine::Routine HealthScript::TiredFunc(float TiredTime, bool CriticalBool) {
  // Blocking and releasing go through the same lambda with the same CriticalBool, so the release
  // clears exactly the flags that were set. A critical event blocks a second component as well.
  auto setBlocked = [this, CriticalBool](bool blocked) {
    if (ComputerFighter()) {
      if (auto* combat = GetGameObject().GetComponent<AICombat>()) {
        combat->NoAttacksAIBool2 = blocked;
      }
      if (CriticalBool && this_InpustScript) {
        this_InpustScript->NoPunchesKnockedOn = blocked;
      }
    } else {
      if (this_InpustScript) {
        this_InpustScript->NoPunchesKnockedOn = blocked;
      }
      if (CriticalBool && Controller_Script) {
        Controller_Script->NoPunchesKnockedOn = blocked;
      }
    }
  };
  setBlocked(true);
  TiredOnce = true;
  if (PlayerAnimator) {
    PlayerAnimator->SetBool("Injured", true);
  }
  if (OnCritStartWithBlock) {
    SetBlockUp(true);
  }
  co_await engine::WaitForSeconds(TiredTime);
  if (IsTutorial() && ComputerFighter()) {
    co_await engine::WaitForSeconds(50.0f);
  }
  // Checked after the wait, so an event kept open in the meantime leaves the fighter injured and
  // unable to attack.
  if (!NoEndingOfCritNow) {
    if (PlayerAnimator) {
      PlayerAnimator->SetBool("Injured", false);
    }
    TiredOnce = false;
    setBlocked(false);
  }
}

// Unlike TiredFunc, this ignores NoEndingOfCritNow and the tutorial, so the picture goes even if
// the event stays open.
engine::Routine HealthScript::DisableCriticalImage(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  Show(criticalImage.Get(), false);
}

}  // namespace game
