#pragma once

#include <array>
#include <string>

namespace game {

// The 249 two-letter country codes (ISO 3166-1 alpha-2) with the English names the game shows.
// A fighter's country and its flag sprite "Flags/<code>" are named by the code.
class CountryTable {
 public:
  struct Row {
    const char* code;
    const char* name;
  };
  static constexpr std::size_t Size = 249;

  // In code order.
  static const std::array<Row, Size>& Rows();
  // The row's name for an exact code (case-sensitive, no trimming); null for any other text.
  static const char* NameOf(const std::string& code);
};

}  // namespace game
