/*
 * Converts a fighter's stats into fight values through stateless formulas. Of fills the set shared
 * by both sides, with the Side row choosing between the player's and the opponent's variant; the
 * other functions are called separately for single values.
 */
#include "game/fight/FightValues.h"

#include <algorithm>
#include <cmath>

namespace game {

FightValues FightValues::Of(const Stats& stats, const Boosts& boosts, const Side& side, float overall) {
  FightValues v;
  v.life = boosts.Apply(stats.Health) * 10.0f;
  // 2000 stamina without boosts gives 200 energy; zero still gives 100.
  v.energy = boosts.Apply(stats.Stamina) * 100.0f / 2000.0f + 100.0f;
  const float d = boosts.Apply(stats.Power) / 2000.0f;
  const float core = d + 0.1f + boosts.Apply(stats.Speed) * (d * 0.5f) / 2000.0f;
  v.offence = side.modeScaled ? overall * core * 0.75f * 3.0f : 3.0f * 0.75f * core;
  const float defence = side.modeScaled ? overall * boosts.Apply(stats.Defence) : boosts.Apply(stats.Defence);
  // A lower factor means less damage: 2375 defence gives 0.5, and 4750 would reach 0 without a
  // higher floor.
  v.defenceValue = std::max(side.defenceFloor, defence / -4750.0f + 1.0f);
  v.speedFactor = SpeedFactor(stats.Speed);
  // At speed 1000 the player gets 15, the opponent 20.
  v.dodgeChance = stats.Speed * side.dodgePerSpeed / 2000.0f + 5.0f;
  return v;
}

float FightValues::SpeedFactor(float speed) {
  return (speed * 0.3f / 2000.0f + 0.711f) * 2.0f;
}

float FightValues::BlockChance(float overall, float defence) {
  return overall * defence * 55.0f / 2000.0f;
}

float FightValues::TotalStrength(float overall, const Stats& stats) {
  return std::min(MaxOpponentStrength,
                  overall * (stats.Health + stats.Stamina + stats.Speed + stats.Power + stats.Defence));
}

float FightValues::StrengthFactor(float totalStrength) {
  return totalStrength / 7000.0f + 1.0f;
}

std::int32_t FightValues::BlockWeakness(float totalStrength) {
  struct Band {
    float below;
    std::int32_t weakness;
  };
  static constexpr Band kBands[] = {{1500.0f, -3}, {2500.0f, -2}, {3500.0f, -1}};
  for (const Band& band : kBands) {
    // The first match wins, so the bands must rise. The bounds are exclusive: exactly 1500 gives
    // -2.
    if (totalStrength < band.below) return band.weakness;
  }
  return 0;
}

float FightValues::WeightClassSpeed(const std::string& weightClass) {
  struct Row {
    const char* weightClass;
    float speed;
  };
  static constexpr Row kRows[] = {{"Lightweight", 1.1f}, {"Heavyweight", 0.95f}};
  for (const Row& row : kRows) {
    if (weightClass == row.weightClass) return row.speed;
  }
  return 1.0f;
}

std::int32_t FightValues::CriticalThreshold(float totalStrength, std::int32_t base) {
  // Strength 2500 with base 35 gives 2.5, floored to 2, hence 37.
  return static_cast<std::int32_t>(std::floor(totalStrength * 10.0f / 10000.0f)) + base;
}

}  // namespace game
