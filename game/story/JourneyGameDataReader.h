#pragma once

#include <cstdint>
#include <string>

#include "game/story/JourneyEnums.h"

namespace game {

// Reads the game's currencies and player level from the preference store; never writes.
class JourneyGameDataReader {
 public:
  static constexpr const char* SilverKey = "Silver";
  static constexpr const char* GoldKey = "Gold";
  static constexpr const char* AbilityPointsKey = "AbillityPoints";
  static constexpr const char* BoostsKey = "Boosts";
  static constexpr const char* TrainingTicketsKey = "TrainingTickets";
  static constexpr const char* PlayerLevelKey = "Experience_Level";

  // The preference key of a currency; "" for any other number.
  static std::string KeyFor(JourneyCurrencyType type);
  // False for an empty key, a key the plain preferences shadow, or a stored value that is no
  // integer; a key never stored reads as true and 0.
  static bool TryReadInt(const std::string& key, std::int32_t& value);
};

}  // namespace game
