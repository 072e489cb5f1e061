#pragma once

#include <cstdint>

#include "game/story/JourneyEnums.h"

namespace game {

// Supplies the numbers of the story mode's currency counters.
class IJourneyCurrencySource {
 public:
  virtual ~IJourneyCurrencySource() = default;
  // Preview values, not the player's: the counters show a preview marker.
  virtual bool IsSimulated() const = 0;
  // False when the number is unavailable (the counter shows "—").
  virtual bool TryGet(JourneyCurrencyType type, std::int64_t& value) const = 0;
};

}  // namespace game
