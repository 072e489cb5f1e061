#include "game/fight/HealthScript.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/fight/HealthScriptShared.h"

namespace game {

using namespace health_script;

// Stamina

void HealthScript::GetEnergy(float EnergyLoose) {
  energy = std::clamp(energy + EnergyLoose, 0.0f, std::max(0.0f, StartEnergy));
  StaminaRegenSTOP = true;
}

void HealthScript::StromatchHit(float EnergyLoose) {
  energy = std::clamp(energy + EnergyLoose, 0.0f, std::max(0.0f, StartEnergy));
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
  KeepStartEnergyPositive();
  GetCurrentTime = MaxEnergyPool > 0.0f ? std::min(1.0f, energy / MaxEnergyPool) : 0.0f;
  float g = getEnergyBoost;
  if (!StaminaRegenSTOP) {
    g = StaminaRegenerationCruve.Evaluate(GetCurrentTime);
    getEnergyBoost = g;
    energy += g * RegenEnergy * StaminaBoost * (ComputerFighter() ? 1.15f : 0.97f);
  }
  ExtraEnergyDamage = g;
  float v = 2.0f * (PlayerSpeed * GetCurrentTime / 5.0f + 0.666f);
  v = std::min(std::max(v, 1.75f), 2.2f);
  if (PlayerAnimator) {
    if (energy < 35.0f) {
      v = 1.75f;
      PlayerAnimator->SetFloat("Speed", 1.75f);
    } else if (SpeedReducedMultiplierF == 1.0f) {
      PlayerAnimator->SetFloat("Speed", v * SpeedBoostF > 1.7f ? SpeedBoostF * v : 1.7f);
    } else {
      PlayerAnimator->SetFloat("Speed", SpeedBoostF * v * SpeedReducedMultiplierF);
    }
    const float m = std::max(v, 0.8f) * 0.5f;
    const float movement = SpeedBoostF * m * SpeedReducedMultiplierF;
    PlayerAnimator->SetFloat("MovementSpeed", movement > 0.7f ? movement : 0.7f);
  } else if (energy < 35.0f) {
    v = 1.75f;
  }
  energy = std::clamp(energy, 0.0f, StartEnergy);
  if (EnergyText) {
    EnergyText->SetText(Whole(currentEnergyBoost));
  }
  currentEnergyBoost = energy;
  DrawEnergy();
}

}  // namespace game
