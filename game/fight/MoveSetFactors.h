#pragma once

#include <cstdint>
#include <string>

namespace game {

// The numbers of a fighter's move set (the level factor and the power-speed bracket are
// MoveLevels'): the strength factor, the damage multiplier of
// each load, the damage list's defaults and which modes are brawling modes for each load.
class MoveSetFactors {
 public:
  static constexpr int DamageListLength = 150;
  static constexpr int MultiplayerDamageListLength = 300;
  static constexpr float StrengthDivisor = 7000.0f;
  static constexpr float BaseListDamage = -50.0f;
  // Ids 0 to 12 (no attack and the basic punches) scale with the damage multiplier.
  static constexpr int LastBasicPunchId = 12;

  // (Health + Power + Speed + Stamina + Defense) / 7000 + 1.
  static float StrengthFactor(float health, float power, float speed, float stamina, float defense);
  // (w + 0.1 + speed * (w * 0.5) / 2000) * 3 * 0.75 with w = power / 2000 (a roster fighter).
  static float RosterDamageMultiplicator(float power, float speed);
  // The same bracket * 0.75 * 2.7 (a custom fighter).
  static float CustomDamageMultiplicator(float power, float speed);
  // Entry `id` of a fresh damage list.
  static float DefaultListDamage(int id, float damageMultiplicator);

  // Brawling modes of a roster fighter's load: "QuickBrawl", "MW_Challenge", "MW_Tournament",
  // "Prison_Challenge", "Rumble_Challenge".
  static bool IsRosterBrawlingMode(const std::string& mode);
  // Those five plus "CyberLeague" and "CyberLeague_PlayOffs".
  static bool IsCustomBrawlingMode(const std::string& mode);
};

}  // namespace game
