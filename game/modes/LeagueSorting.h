#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class FighterStats;

// The strength sort record of the career ladder and of the challenge and play-off trees: one
// fighter's total strength, compared by difference.
class LeagueSorting {
 public:
  explicit LeagueSorting(std::int32_t total) : totalstrength(total) {}

  // totalstrength minus the other's; 1 when there is no other record.
  std::int32_t CompareTo(const LeagueSorting* other) const;

  // A fighter's strength for sorting: Power + Speed + Health + Defense + Stamina added in that
  // order as 32-bit floats, truncated toward zero.
  static std::int32_t StrengthOf(const FighterStats& fighter);

  // The fighters ascending by StrengthOf (one record per fighter, sorted by CompareTo), equal
  // strengths in input order; an object without a record counts 0.
  static std::vector<engine::Ref<engine::GameObject>> Sorted(const std::vector<engine::Ref<engine::GameObject>>& input);

  std::int32_t totalstrength = 0;
};

}  // namespace game
