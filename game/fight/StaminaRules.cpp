/*
 * Stateless arithmetic: callers keep the stamina and its ceiling and pass them in. BaseRegen
 * supplies a rate that RegenGain can scale, and Fraction a share that AnimationSpeeds can take.
 */
#include "game/fight/StaminaRules.h"

#include <algorithm>

namespace game {

float StaminaRules::Bounded(float energy, float startEnergy) {
  // The inner max keeps the upper bound from dropping below 0, which std::clamp does not allow: a
  // ceiling of -5 yields 0.
  return std::clamp(energy, 0.0f, std::max(0.0f, startEnergy));
}

bool StaminaRules::IsBodyBlow(std::int32_t koInteger) {
  return koInteger >= 7 && koInteger <= 12;
}

float StaminaRules::BodyBlowCeilingDrain(bool attackerCombo) {
  return attackerCombo ? 0.9f : 0.45f;
}

float StaminaRules::BaseRegen(float startEnergy) {
  return startEnergy / 750.0f + 1.35f;
}

float StaminaRules::Fraction(float energy, float maxEnergyPool) {
  return maxEnergyPool > 0.0f ? std::min(1.0f, energy / maxEnergyPool) : 0.0f;
}

float StaminaRules::RegenGain(float curve, float regen, float staminaBoost, bool computer) {
  return curve * regen * staminaBoost * (computer ? ComputerRegen : PlayerRegen);
}

StaminaRules::Speeds StaminaRules::AnimationSpeeds(float energy, float playerSpeed, float fraction, float speedBoost,
                                                   float slowMotion) {
  // With speed 5, fraction 0.5 gives 2.332, cut to 2.2, and fraction 0.2 gives 1.732, raised to
  // 1.75.
  float v = 2.0f * (playerSpeed * fraction / 5.0f + 0.666f);
  v = std::min(std::max(v, TiredSpeed), MaxSpeed);
  Speeds speeds;
  if (energy < TiredEnergy) {
    v = TiredSpeed;
    speeds.speed = TiredSpeed;
  } else if (slowMotion == 1.0f) {
    // This floor applies only at normal time; in slow motion 2.0 x 0.5 may fall to 1.0.
    speeds.speed = v * speedBoost > MinSpeed ? speedBoost * v : MinSpeed;
  } else {
    speeds.speed = speedBoost * v * slowMotion;
  }
  const float m = std::max(v, 0.8f) * 0.5f;
  const float movement = speedBoost * m * slowMotion;
  speeds.movement = movement > MinMovementSpeed ? movement : MinMovementSpeed;
  return speeds;
}

}  // namespace game
