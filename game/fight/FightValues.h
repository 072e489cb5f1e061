#pragma once

#include <cstdint>
#include <string>

#include "game/fight/OpponentStrength.h"

namespace game {

// The mapping from a fighter's five stats (and, for the player, its boosts) to the values the
// damage, stamina, ground, controls and computer-opponent components fight with. One mapping
// serves both sides; a side row holds what differs between the player and the opponent.
struct FightValues {
  // The five stats, as the opponent's mode step keeps them.
  using Stats = OpponentStrength::Stats;

  // Percentages added to a stat: the one-fight boosts and the permanent boost.
  struct Boosts {
    float percent = 0.0f;
    float permanent = 0.0f;
    // X + X * B / 100 + X * PB / 100; with no boosts X itself.
    float Apply(float x) const { return x + x * percent / 100.0f + x * permanent / 100.0f; }
  };

  struct Side {
    // Dodge chance points per 2000 speed.
    float dodgePerSpeed;
    // The lowest defence factor (0 keeps a strong defence from healing).
    float defenceFloor;
    // The opponent's values carry the mode multiplier; the player's offence is grouped as
    // 3 x 0.75 first, which rounds differently from the opponent's OM x ... x 0.75 x 3.
    bool modeScaled;
    // The critical threshold's base in a brawling mode (35 in the others).
    std::int32_t brawlingCriticalBase;
  };
  static constexpr Side Player{20.0f, 0.0f, false, 45};
  static constexpr Side Opponent{30.0f, 0.5f, true, 65};

  float life = 0.0f;
  float energy = 0.0f;
  // The positive blow factor; the ground component's MultiplyDmgValue is its negation.
  float offence = 0.0f;
  float defenceValue = 1.0f;
  float speedFactor = 0.0f;
  float dodgeChance = 0.0f;

  // Boosts reach health, stamina, power, defence and the speed inside the offence; the speed
  // factor and the dodge chance use the raw speed. `overall` is the opponent's mode multiplier.
  static FightValues Of(const Stats& stats, const Boosts& boosts, const Side& side, float overall = 1.0f);

  // (speed * 0.3 / 2000 + 0.711) * 2.
  static float SpeedFactor(float speed);

  // The opponent's extras.
  static float BlockChance(float overall, float defence);
  // The opponent's: min(15000, OM * (health + stamina + speed + power + defence)).
  static float TotalStrength(float overall, const Stats& stats);
  static constexpr float MaxOpponentStrength = 15000.0f;
  // s = strength / 7000 + 1, the factor of the opponent's super and ground damages.
  static float StrengthFactor(float totalStrength);
  // The opponent's block weakness by strength band: -3 under 1500, -2 under 2500, -1 under
  // 3500, 0 (left as it is) above.
  static std::int32_t BlockWeakness(float totalStrength);
  // The critical threshold: floor(strength * 10 / 10000) plus the side's base.
  static std::int32_t CriticalThreshold(float totalStrength, std::int32_t base);
  static constexpr std::int32_t CriticalBase = 35;
  static std::int32_t CriticalBaseOf(const Side& side, bool brawling) {
    return brawling ? side.brawlingCriticalBase : CriticalBase;
  }
  // The animation speed of a weight class: 1.1 for "Lightweight", 0.95 for "Heavyweight", else 1.
  static float WeightClassSpeed(const std::string& weightClass);
  // The ground meter's interval: 8 less the other fighter's ground steps.
  static std::int32_t GroundInterval(std::int32_t groundSteps) { return 8 - groundSteps; }
};

}  // namespace game
