#pragma once

#include <cstdint>
#include <string>

namespace game {

// The move-level file "ALL_MY_MOVES<fighter>.txt": one int tag per upgraded move, named by the
// move's Name, holding its level 1 to 10; and the numbers a level drives (damage factor, prices).
class MoveLevels {
 public:
  static constexpr const char* FileStem = "ALL_MY_MOVES";
  static constexpr std::int32_t MaxLevel = 10;
  static constexpr float LevelDivisor = 6.666f;

  static std::string FileOf(const std::string& fighterName);
  // True (and the level) when the fighter's file holds a level for the move.
  static bool TryGetLevel(const std::string& fighterName, const std::string& moveName, std::int32_t& level);
  // The level the move shop shows: the stored level, 1 without one.
  static std::int32_t LevelOrOne(const std::string& fighterName, const std::string& moveName);
  static bool SetLevel(const std::string& fighterName, const std::string& moveName, std::int32_t level);

  // level / 6.666 + 1: the damage factor of a level (about 1.15 at 1, 2.5 at 10).
  static float LevelFactor(std::int32_t level);
  // w + 0.1 + speed * (w * 0.5) / 2000 with w = power / 2000: how power and speed scale damage.
  static float PowerSpeedBracket(float power, float speed);
  // baseDamage * bracket * level factor: a move's damage as the shop shows it.
  static float ShownDamage(float baseDamage, float power, float speed, std::int32_t level);
  // Gold to raise a stand-up move from `level` to the next: 50 * level.
  static std::int32_t UpgradePrice(std::int32_t level);
  // Gold shown for a ground move at `level`: 25 * level + 50.
  static std::int32_t GroundPrice(std::int32_t level);
};

}  // namespace game
