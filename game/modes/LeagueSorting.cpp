/*
 * Orders fighters by total strength in two passes: Sorted computes one total per fighter and sorts
 * the bare totals, then walks them to collect the fighters that carry each total. The input list
 * is left unchanged, and the output has the same number of entries.
 */
#include "game/modes/LeagueSorting.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/common/FighterStats.h"

namespace game {

std::int32_t LeagueSorting::CompareTo(const LeagueSorting* other) const {
  if (other == nullptr) return 1;
  // Totals of real fighters are far from the limits; the clamp keeps content errors defined.
  const std::int64_t difference = static_cast<std::int64_t>(totalstrength) - other->totalstrength;
  // Two billion minus minus two billion is four billion, which doesn't fit 32 bits. Clamping keeps
  // the sign, and Sorted looks at nothing else.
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
  // Written as a negated comparison so that NaN, which fails any ordering test, also ends here
  // instead of reaching the cast.
  if (!(whole > static_cast<float>(std::numeric_limits<std::int32_t>::min())))
    return std::numeric_limits<std::int32_t>::min();
  // As a float the 32-bit maximum rounds up to 2147483648, so the strict test also keeps that
  // value away from the cast.
  if (!(whole < static_cast<float>(std::numeric_limits<std::int32_t>::max())))
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(whole);
}

std::vector<engine::Ref<engine::GameObject>> LeagueSorting::Sorted(
    const std::vector<engine::Ref<engine::GameObject>>& input) {
  std::vector<engine::Ref<engine::GameObject>> rest = input;
  std::vector<LeagueSorting> records;
  std::vector<std::int32_t> strengths;
  for (const engine::Ref<engine::GameObject>& entry : rest) {
    const engine::GameObject* object = entry.Get();
    const FighterStats* record = object != nullptr ? object->GetComponent<FighterStats>() : nullptr;
    strengths.push_back(record != nullptr ? StrengthOf(*record) : 0);
    records.emplace_back(strengths.back());
  }
  std::stable_sort(records.begin(), records.end(),
                   [](const LeagueSorting& a, const LeagueSorting& b) { return a.CompareTo(&b) < 0; });
  std::vector<engine::Ref<engine::GameObject>> output;
  for (const LeagueSorting& record : records) {
    // The first record of a total takes all its fighters in input order; a later equal record
    // finds none left. Strengths 300, 200, 300 for A, B, C give B, A, C.
    for (std::size_t i = 0; i < rest.size();) {
      if (strengths[i] == record.totalstrength) {
        output.push_back(rest[i]);
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        // Both lists shrink together so that index i keeps meaning the same fighter. i stays put
        // because the next entry has moved into its place.
        strengths.erase(strengths.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }
  return output;
}

}  // namespace game
