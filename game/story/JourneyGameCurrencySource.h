#pragma once

#include "game/story/IJourneyCurrencySource.h"

namespace game {

// The game's own currency preferences, read at each call, never written.
class JourneyGameCurrencySource : public IJourneyCurrencySource {
 public:
  bool IsSimulated() const override { return false; }
  bool TryGet(JourneyCurrencyType type, std::int64_t& value) const override;
};

}  // namespace game
