#include "game/modes/LeagueSorting.h"

#include <cmath>
#include <limits>

#include "game/common/FighterStats.h"

namespace game {

std::int32_t LeagueSorting::CompareTo(const LeagueSorting* other) const {
  if (other == nullptr) return 1;
  // Totals of real fighters are far from the limits; the clamp keeps content errors defined.
  const std::int64_t difference = static_cast<std::int64_t>(totalstrength) - other->totalstrength;
  if (difference > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (difference < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(difference);
}

std::int32_t LeagueSorting::StrengthOf(const FighterStats& fighter) {
  float sum = fighter.Power;
  sum += fighter.Speed;
  sum += fighter.Health;
  sum += fighter.Defense;
  sum += fighter.Stamina;
  const float whole = std::trunc(sum);
  if (!(whole > static_cast<float>(std::numeric_limits<std::int32_t>::min())))
    return std::numeric_limits<std::int32_t>::min();
  if (!(whole < static_cast<float>(std::numeric_limits<std::int32_t>::max())))
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(whole);
}

}  // namespace game
