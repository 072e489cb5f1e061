#pragma once

#include <cstdint>

namespace game {

// The damage rules of a fighter's health: what a standing or ground blow takes, what part of it
// may come back, and what a blocked blow costs the blocker.
struct DamageRules {
  // A blow's raw value (LifeFloat2, negative) never goes past this.
  static constexpr float MaxRawDamage = -1700.0f;
  // The combo factor of the combo's first, second and fourth blows.
  static constexpr float ComboFactor = 1.3f;
  // The player takes 5 % more than the computer would.
  static constexpr float PlayerShare = 1.05f;
  // Forty percent of a standing blow's raw value becomes recoverable, never more than 15 % of
  // full health in all; for ground blows 65 %, up to half of full health.
  static constexpr float RecoverableShare = -0.4f;
  static constexpr float RecoverableCap = 0.15f;
  static constexpr float GroundRecoverableShare = -0.65f;
  static constexpr float GroundRecoverableCap = 0.5f;
  // Ground blows: the constant offset and the share of the raw value that lands.
  static constexpr float GroundOffset = 3.0f;
  static constexpr float GroundShare = 0.7f;
  // A hold never takes health below 5 % of full health.
  static constexpr float SubmissionFloor = 0.05f;
  // A blocked blow costs the blocker the attacker's power over 80 in stamina.
  static constexpr float BlockDrainDivisor = 80.0f;
  // The recovery returns 0.08 % of full health per physics step.
  static constexpr float RecoveryPerStep = 0.0008f;

  struct StandingBlow {
    float lifeFloat2 = 0.0f;
    float defenceValue = 1.0f;
    // AddSomeSmalExtraStartDMG: 1 on every standing hit.
    float startOffset = 1.0f;
    float comboFactor = 1.0f;
    float damageBoost = 1.0f;
    float extraDamage = 1.0f;
    float energy = 0.0f;
    float startEnergy = 1.0f;
    bool defenderIsPlayer = false;
  };

  static float Capped(float lifeFloat2);
  // 1.3 for a combo's first, second and fourth blows, else 1.
  static float StandingComboFactor(bool comboRuns, std::int32_t comboCounter);
  // The change of health by a standing blow (negative):
  // (raw + c * raw) x boost x 0.7 x extra x stamina x 0.666, x 1.05 on the player, with
  // raw = LifeFloat2 x defence - offset and stamina = 1.333 - (energy / start) / 3.
  static float Standing(const StandingBlow& blow);
  // The recoverable damage after a standing blow, capped at 15 % of full health.
  static float Recoverable(float recoverable, float lifeFloat2, float defenceValue, float startLife);

  // 2, 2.1 and 2.5 for a combo's first three ground blows, else 1.
  static float GroundComboFactor(bool comboRuns, std::int32_t comboCounter);
  // raw = LifeFloat2 x defence - 3.
  static float GroundRaw(float lifeFloat2, float defenceValue);
  // The change of health by a ground blow: extra x (g x raw x 0.7).
  static float Ground(float raw, float comboFactor, float extraDamage);

  static float BlockDrain(float attackerPower);
};

}  // namespace game
