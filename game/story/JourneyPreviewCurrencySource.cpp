/*
 * Serves currency values from a map filled once in the constructor. Boosts and training tickets
 * are entered as 0, so they count as known.
 */
#include "game/story/JourneyPreviewCurrencySource.h"

namespace game {

JourneyPreviewCurrencySource::JourneyPreviewCurrencySource(std::int64_t silver, std::int64_t gold,
                                                           std::int64_t abilityPoints, int playerLevel)
    : values_{{JourneyCurrencyType::Silver, silver},
              {JourneyCurrencyType::Gold, gold},
              {JourneyCurrencyType::AbilityPoints, abilityPoints},
              {JourneyCurrencyType::Boosts, 0},
              {JourneyCurrencyType::TrainingTickets, 0},
              {JourneyCurrencyType::PlayerLevel, playerLevel}} {}

// Writes value in both cases: a type that is absent from the map gives 0 and false, a known zero
// gives 0 and true.
bool JourneyPreviewCurrencySource::TryGet(JourneyCurrencyType type, std::int64_t& value) const {
  auto found = values_.find(type);
  value = found != values_.end() ? found->second : 0;
  return found != values_.end();
}

}  // namespace game
