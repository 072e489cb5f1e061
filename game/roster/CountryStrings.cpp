/*
 * Looks up a country code in CountryTable and keeps the previous name when NameOf returns null.
 */
#include "game/roster/CountryStrings.h"

#include "game/common/CountryTable.h"

namespace game {

void CountryStrings::GiveMeCountrySting(const std::string& CountryCode) {
  if (const char* name = CountryTable::NameOf(CountryCode)) CountryString = name;
}

}  // namespace game
