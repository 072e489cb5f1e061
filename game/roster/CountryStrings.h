#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Turns a fighter's two-letter country code into the country's name in words (CountryTable).
class CountryStrings : public engine::Component {
 public:
  // An exact code (case-sensitive, untrimmed) sets CountryString to its name; any other text
  // leaves CountryString as it was. The caller reads CountryString right after.
  void GiveMeCountrySting(const std::string& CountryCode);

  // The last name found; before the first lookup the value set in the scene.
  std::string CountryString;
};

}  // namespace game
