/*
 * Pure arithmetic for damage, with no state of its own. Damage is negative throughout, so results
 * are added to health, and the negative share constants turn it into positive recoverable health.
 */
#include "game/fight/DamageRules.h"

#include <algorithm>

namespace game {

float DamageRules::Capped(float lifeFloat2) {
  // Takes the larger value because damage is negative: -2000 becomes -1700, while -500 stays.
  return std::max(lifeFloat2, MaxRawDamage);
}

float DamageRules::StandingComboFactor(bool comboRuns, std::int32_t comboCounter) {
  const bool comboBlow = comboRuns && (comboCounter == 1 || comboCounter == 2 || comboCounter == 4);
  return comboBlow ? ComboFactor : 1.0f;
}

float DamageRules::Standing(const StandingBlow& blow) {
  const float raw = blow.lifeFloat2 * blow.defenceValue - blow.startOffset;
  // A full stamina bar gives about 1, an empty one 1.333.
  const float stamina = 1.333f - (blow.energy / blow.startEnergy) / 3.0f;
  // The factor comes on top of the raw value: 1 doubles it, 1.3 gives 2.3 times.
  float d = raw + blow.comboFactor * raw;
  d *= blow.damageBoost;
  d *= 0.7f;
  d *= blow.extraDamage;
  d *= stamina;
  d *= 0.666f;
  if (blow.defenderIsPlayer) {
    d *= PlayerShare;
  }
  return d;
}

float DamageRules::Recoverable(float recoverable, float lifeFloat2, float defenceValue, float startLife) {
  // For example, -100 at defence 1 adds -101 x -0.4 = 40.4.
  return std::min(recoverable + (lifeFloat2 * defenceValue - 1.0f) * RecoverableShare, startLife * RecoverableCap);
}

float DamageRules::GroundComboFactor(bool comboRuns, std::int32_t comboCounter) {
  if (!comboRuns) return 1.0f;
  return comboCounter == 1 ? 2.0f : comboCounter == 2 ? 2.1f : comboCounter == 3 ? 2.5f : 1.0f;
}

float DamageRules::GroundRaw(float lifeFloat2, float defenceValue) {
  return lifeFloat2 * defenceValue - GroundOffset;
}

float DamageRules::Ground(float raw, float comboFactor, float extraDamage) {
  return extraDamage * (comboFactor * raw * GroundShare);
}

float DamageRules::BlockDrain(float attackerPower) {
  return attackerPower / BlockDrainDivisor;
}

}  // namespace game
