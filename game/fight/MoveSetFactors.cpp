/*
 * Pure formulas and mode tests for a move set, split into roster and custom variants that share
 * the same power-speed bracket.
 */
#include "game/fight/MoveSetFactors.h"

#include "game/common/MoveLevels.h"

namespace game {

float MoveSetFactors::StrengthFactor(float health, float power, float speed, float stamina, float defense) {
  // Five stats of 700 give 3500 / 7000 + 1 = 1.5.
  return (health + power + speed + stamina + defense) / StrengthDivisor + 1.0f;
}

float MoveSetFactors::RosterDamageMultiplicator(float power, float speed) {
  return MoveLevels::PowerSpeedBracket(power, speed) * 3.0f * 0.75f;
}

float MoveSetFactors::CustomDamageMultiplicator(float power, float speed) {
  return MoveLevels::PowerSpeedBracket(power, speed) * 0.75f * 2.7f;
}

float MoveSetFactors::DefaultListDamage(int id, float damageMultiplicator) {
  // Damage is negative: with a multiplier of 2, id 12 gives -100 and id 13 stays at -50.
  return id >= 0 && id <= LastBasicPunchId ? damageMultiplicator * BaseListDamage : BaseListDamage;
}

bool MoveSetFactors::IsRosterBrawlingMode(const std::string& mode) {
  return mode == "QuickBrawl" || mode == "MW_Challenge" || mode == "MW_Tournament" || mode == "Prison_Challenge" ||
         mode == "Rumble_Challenge";
}

bool MoveSetFactors::IsCustomBrawlingMode(const std::string& mode) {
  // A mode added to the roster test becomes a brawling mode for custom fighters as well.
  return IsRosterBrawlingMode(mode) || mode == "CyberLeague" || mode == "CyberLeague_PlayOffs";
}

}  // namespace game
