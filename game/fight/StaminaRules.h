#pragma once

#include <cstdint>

namespace game {

// The stamina rules of a fighter: the bounds of every gain and drain, the ceiling's losses to
// landed blows, the regeneration and the animation speeds that follow the stamina.
struct StaminaRules {
  // The ceiling (StartEnergy) never sinks below this within a round: it divides stamina shares.
  static constexpr float MinStartEnergy = 1.0f;
  // Each landed move with a drain lowers the defender's ceiling by this.
  static constexpr float LandedMoveCeilingDrain = 0.9f;
  // Gains: a completed combo, the combo-stamina ability's extra, a 25-blow streak.
  static constexpr float ComboGain = 30.0f;
  static constexpr float ComboAbilityGain = 25.0f;
  static constexpr float StreakGain = 50.0f;
  // Regeneration per curve point: the computer's and the player's.
  static constexpr float ComputerRegen = 1.15f;
  static constexpr float PlayerRegen = 0.97f;
  // Below this stamina the fighter moves at the tired speed.
  static constexpr float TiredEnergy = 35.0f;
  static constexpr float TiredSpeed = 1.75f;
  static constexpr float MaxSpeed = 2.2f;
  static constexpr float MinSpeed = 1.7f;
  static constexpr float MinMovementSpeed = 0.7f;

  // Stamina after a gain or drain: within 0 and the ceiling (0 when the ceiling is below 0).
  static float Bounded(float energy, float startEnergy);
  // A body blow (KOInteger 7 to 12) on the computer lowers its ceiling by 0.9 during the
  // attacker's combo and by 0.45 otherwise.
  static bool IsBodyBlow(std::int32_t koInteger);
  static float BodyBlowCeilingDrain(bool attackerCombo);
  // The base regeneration of a fighter: ceiling / 750 + 1.35.
  static float BaseRegen(float startEnergy);
  // min(1, energy / pool), 0 without a pool.
  static float Fraction(float energy, float maxEnergyPool);
  // The stamina one physics step regenerates at curve value `curve`.
  static float RegenGain(float curve, float regen, float staminaBoost, bool computer);

  struct Speeds {
    float speed = 0.0f;
    float movement = 0.0f;
  };
  // The animator's "Speed" and "MovementSpeed" at this stamina: the base speed
  // 2 x (speed x fraction / 5 + 0.666) within 1.75 and 2.2, tired below 35 stamina, times the
  // speed boost and the slow-motion factor.
  static Speeds AnimationSpeeds(float energy, float playerSpeed, float fraction, float speedBoost, float slowMotion);
};

}  // namespace game
