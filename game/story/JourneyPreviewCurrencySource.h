/*
 * Declares a currency source that reports itself as simulated and answers from values given at
 * construction.
 */
#pragma once

#include <cstdint>
#include <map>

#include "game/story/IJourneyCurrencySource.h"

namespace game {

// Fixed values for preview data.
class JourneyPreviewCurrencySource : public IJourneyCurrencySource {
 public:
  JourneyPreviewCurrencySource(std::int64_t silver, std::int64_t gold, std::int64_t abilityPoints, int playerLevel);
  bool IsSimulated() const override { return true; }
  bool TryGet(JourneyCurrencyType type, std::int64_t& value) const override;

 private:
  // No method changes it after construction, so repeated queries agree.
  std::map<JourneyCurrencyType, std::int64_t> values_;
};

}  // namespace game
