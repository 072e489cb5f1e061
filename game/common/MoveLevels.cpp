/*
 * Reads and writes a fighter's move levels, one save file per fighter with a tag per move, and
 * computes the damage and prices that follow from a level.
 */
#include "game/common/MoveLevels.h"

#include <algorithm>

#include "engine/stores/SaveFileStore.h"
#include "game/common/Stores.h"

namespace game {

std::string MoveLevels::FileOf(const std::string& fighterName) {
  return FileStem + fighterName + ".txt";
}

bool MoveLevels::TryGetLevel(const std::string& fighterName, const std::string& moveName, std::int32_t& level) {
  if (!Stores::Ready()) {
    return false;
  }
  const std::string file = FileOf(fighterName);
  // The fighter's name is part of the file name, so it is checked before use. Each false return
  // leaves level untouched.
  if (!Stores::ValidSaveName(file)) {
    return false;
  }
  auto stored = Stores::Saves().LoadInt(Stores::Address(file, moveName));
  if (!stored) {
    return false;
  }
  // The shop writes 1 to 10; anything else in the file is clamped (a stored 1000 would multiply
  // the move's damage about 150 times, a 0 would skip its factor).
  level = std::clamp(stored.Value(), std::int32_t{1}, MaxLevel);
  return true;
}

std::int32_t MoveLevels::LevelOrOne(const std::string& fighterName, const std::string& moveName) {
  std::int32_t level = 1;
  return TryGetLevel(fighterName, moveName, level) ? level : 1;
}

bool MoveLevels::SetLevel(const std::string& fighterName, const std::string& moveName, std::int32_t level) {
  // Stores the level as given; the range is applied by TryGetLevel on reading.
  return static_cast<bool>(Stores::Saves().Save(Stores::Address(FileOf(fighterName), moveName), level));
}

float MoveLevels::LevelFactor(std::int32_t level) {
  return static_cast<float>(level) / LevelDivisor + 1.0f;
}

float MoveLevels::PowerSpeedBracket(float power, float speed) {
  const float w = power / 2000.0f;
  // Power 100 and speed 100 give w = 0.05 and 0.05 + 0.1 + 0.00125 = 0.15125. Speed counts only
  // through power: at power 0 the result is 0.1 for any speed.
  return w + 0.1f + speed * (w * 0.5f) / 2000.0f;
}

float MoveLevels::ShownDamage(float baseDamage, float power, float speed, std::int32_t level) {
  return baseDamage * PowerSpeedBracket(power, speed) * LevelFactor(level);
}

std::int32_t MoveLevels::UpgradePrice(std::int32_t level) {
  return 50 * level;
}

std::int32_t MoveLevels::GroundPrice(std::int32_t level) {
  // Level 1 costs 75 and level 2 costs 100, where UpgradePrice gives 50 and 100.
  return 25 * level + 50;
}

}  // namespace game
