/*
 * Holds the fighter's stamina in energy, limited by StartEnergy, and shows it as a bar, a number
 * and animation speeds. RegenEnergySmooth is the recurring step: it adds the gain from a curve,
 * limits the result and redraws. GetEnergy and StopRegenSomeTime2 set StaminaRegenSTOP, which
 * suspends that gain until the flag is lowered again.
 */
#include "game/fight/HealthScript.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/fight/HealthScriptShared.h"
#include "game/fight/StaminaRules.h"

namespace game {

using namespace health_script;

// Stamina

void HealthScript::GetEnergy(float EnergyLoose) {
  // The amount is added, so a positive value gives stamina, as the streak perk does, and a
  // negative one takes it.
  energy = StaminaRules::Bounded(energy + EnergyLoose, StartEnergy);
  StaminaRegenSTOP = true;
}

void HealthScript::StromatchHit(float EnergyLoose) {
  energy = StaminaRules::Bounded(energy + EnergyLoose, StartEnergy);
  if (EnergyBar_Transform) {
    EnergyBar_Transform->SetSizeDelta({energy * EnergyPointMultiplicator, EnergyBar_Transform->SizeDelta().y});
  }
  if (EnergyText) {
    EnergyText->SetText(Whole(energy));
  }
  SetStaminaBarWidth(EnergyBar.Get(), EnergyBar_Transform.Get(), EnergyBarStartSize);
}

void HealthScript::StopRegenSomeTime2() {
  StaminaRegenTimerF = 0.0f;
  StaminaRegenSTOP = true;
}

void HealthScript::SetStaminaBarWidth(engine::Image* bar, engine::RectTransform* rect, float width) {
  if (bar != nullptr && bar->Type() == engine::ImageType::Filled) {
    // A filled image shows a share of the starting width, other images are resized. A starting
    // width of 0 gives an empty bar instead of a division by zero.
    bar->SetFillAmount(EnergyBarStartSize != 0.0f ? width / EnergyBarStartSize : 0.0f);
  } else if (rect != nullptr) {
    rect->SetSizeDelta({width, rect->SizeDelta().y});
  }
}

void HealthScript::DrawEnergy() {
  if (EnergyBar_Transform) {
    EnergyBar_Transform->SetSizeDelta({energy * EnergyPointMultiplicator, EnergyBar_Transform->SizeDelta().y});
  }
  SetStaminaBarWidth(EnergyBar.Get(), EnergyBar_Transform.Get(), EnergyBarStartSize);
}

void HealthScript::RegenEnergySmooth(float RegenEnergy) {
  // Needed before the clamp below, whose upper bound StartEnergy must not lie under 0.
  KeepStartEnergyPositive();
  GetCurrentTime = StaminaRules::Fraction(energy, MaxEnergyPool);
  // While regeneration is stopped the last curve value is used again, so ExtraEnergyDamage keeps a
  // value from the latest gain.
  float g = getEnergyBoost;
  if (!StaminaRegenSTOP) {
    g = StaminaRegenerationCruve.Evaluate(GetCurrentTime);
    getEnergyBoost = g;
    energy += StaminaRules::RegenGain(g, RegenEnergy, StaminaBoost, ComputerFighter());
  }
  ExtraEnergyDamage = g;
  if (PlayerAnimator) {
    const StaminaRules::Speeds speeds =
        StaminaRules::AnimationSpeeds(energy, PlayerSpeed, GetCurrentTime, SpeedBoostF, SpeedReducedMultiplierF);
    PlayerAnimator->SetFloat("Speed", speeds.speed);
    PlayerAnimator->SetFloat("MovementSpeed", speeds.movement);
  }
  energy = std::clamp(energy, 0.0f, StartEnergy);
  if (EnergyText) {
    EnergyText->SetText(Whole(currentEnergyBoost));
  }
  currentEnergyBoost = energy;
  DrawEnergy();
}

}  // namespace game
