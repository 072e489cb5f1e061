#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/UtcClock.h"

namespace engine {

// Date-time text by custom patterns, in the invariant culture, on UtcClock ticks (no time-zone
// conversion: the ticks are whatever calendar time the caller means).
//
// Specifiers: "d" / "dd" (day, 1-2 / 2 digits), "ddd" (day of week "Sun".."Sat"), "M" / "MM"
// (month), "MMM" ("Jan".."Dec"), "yyyy" (year, 4 digits), "h" / "hh" (hour 1-12), "H" / "HH"
// (hour 0-23), "mm" (minute), "ss" (second), "tt" ("AM" / "PM"). Text in single or double quotes
// is literal, as is every other character ("/", ":", ",", blanks). Any other run of a
// specifier letter ("ddddd", "yy", "f") makes the pattern unusable: formatting gives an empty
// text and parsing no result.
//
// Parsing is exact: the whole text must follow the pattern; a one-letter number takes one or
// two digits, a longer one exactly that many; names and "AM"/"PM" match without regard to
// case; a day of week must agree with the date; a missing field is the earliest (time 00:00).
class DateTimeText {
 public:
  static std::string Format(UtcClock::Ticks ticks, std::string_view pattern);
  static std::optional<UtcClock::Ticks> ParseExact(std::string_view text, std::string_view pattern);
  // The first pattern that reads the text.
  static std::optional<UtcClock::Ticks> ParseExact(std::string_view text, const std::vector<std::string>& patterns);
};

}  // namespace engine
