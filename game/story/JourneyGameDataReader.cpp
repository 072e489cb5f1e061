/*
 * Turns a currency into its preference key and reads that key as an integer. The returned bool
 * separates a genuine 0 from a value that could not be read.
 */
#include "game/story/JourneyGameDataReader.h"

#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"

namespace game {

std::string JourneyGameDataReader::KeyFor(JourneyCurrencyType type) {
  switch (type) {
    case JourneyCurrencyType::Silver:
      return SilverKey;
    case JourneyCurrencyType::Gold:
      return GoldKey;
    case JourneyCurrencyType::AbilityPoints:
      return AbilityPointsKey;
    case JourneyCurrencyType::Boosts:
      return BoostsKey;
    case JourneyCurrencyType::TrainingTickets:
      return TrainingTicketsKey;
    case JourneyCurrencyType::PlayerLevel:
      return PlayerLevelKey;
  }
  // TryReadInt refuses this empty key, so a number outside the enum ends as a failed read.
  return "";
}

bool JourneyGameDataReader::TryReadInt(const std::string& key, std::int32_t& value) {
  value = 0;
  if (key.empty() || !Stores::Ready()) return false;
  if (Stores::PlainPrefs().HasKey(key)) return false;
  engine::PreferenceStore& prefs = Stores::Prefs();
  if (!prefs.HasKey(key)) return true;
  // Asked after HasKey, so a missing key counts as 0 and not as a wrong kind.
  if (prefs.KindOf(key) != engine::PreferenceKind::Int) return false;
  value = prefs.GetInt(key);
  return true;
}

}  // namespace game
