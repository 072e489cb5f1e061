/*
 * Passes the currency's key to the preference reader and widens its 32-bit result; a failed read
 * gives 0.
 */
#include "game/story/JourneyGameCurrencySource.h"

#include "game/story/JourneyGameDataReader.h"

namespace game {

bool JourneyGameCurrencySource::TryGet(JourneyCurrencyType type, std::int64_t& value) const {
  std::int32_t read = 0;
  const bool ok = JourneyGameDataReader::TryReadInt(JourneyGameDataReader::KeyFor(type), read);
  value = read;
  return ok;
}

}  // namespace game
