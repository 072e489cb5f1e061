#include "game/fight/FightValues.h"

#include <algorithm>
#include <cmath>

namespace game {

FightValues FightValues::Of(const Stats& stats, const Boosts& boosts, const Side& side, float overall) {
  FightValues v;
  v.life = boosts.Apply(stats.health) * 10.0f;
  v.energy = boosts.Apply(stats.stamina) * 100.0f / 2000.0f + 100.0f;
  const float d = boosts.Apply(stats.power) / 2000.0f;
  const float core = d + 0.1f + boosts.Apply(stats.speed) * (d * 0.5f) / 2000.0f;
  v.offence = side.modeScaled ? overall * core * 0.75f * 3.0f : 3.0f * 0.75f * core;
  const float defence = side.modeScaled ? overall * boosts.Apply(stats.defence) : boosts.Apply(stats.defence);
  v.defenceValue = std::max(side.defenceFloor, defence / -4750.0f + 1.0f);
  v.speedFactor = SpeedFactor(stats.speed);
  v.dodgeChance = stats.speed * side.dodgePerSpeed / 2000.0f + 5.0f;
  return v;
}

float FightValues::SpeedFactor(float speed) {
  return (speed * 0.3f / 2000.0f + 0.711f) * 2.0f;
}

float FightValues::BlockChance(float overall, float defence) {
  return overall * defence * 55.0f / 2000.0f;
}

float FightValues::OpponentStrength(float overall, const Stats& stats) {
  return std::min(MaxOpponentStrength,
                  overall * (stats.health + stats.stamina + stats.speed + stats.power + stats.defence));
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
    if (totalStrength < band.below) return band.weakness;
  }
  return 0;
}

std::int32_t FightValues::CriticalThreshold(float totalStrength, std::int32_t base) {
  return static_cast<std::int32_t>(std::floor(totalStrength * 10.0f / 10000.0f)) + base;
}

}  // namespace game
