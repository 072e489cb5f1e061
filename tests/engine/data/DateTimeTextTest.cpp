/*
 * Checks the writing and the exact reading of dates by pattern, against tick counts built with At.
 * The tables pair one text with one pattern. The last test passes the whole kPatterns list, so
 * there a text is accepted when some pattern in it fits. Format answers a refusal with an empty
 * string, ParseExact with nullopt.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/UtcClock.h"
#include "engine/data/DateTimeText.h"

namespace {

using engine::DateTimeText;
using engine::UtcClock;

// Gives the ticks of a date and time in whole seconds. The result of Compose is dereferenced
// without a check, so the arguments must name a real date and time.
UtcClock::Ticks At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return *UtcClock::Compose({y, mo, d, h, mi, s, 0});
}

// The daily reward's readers, in their order.
const std::vector<std::string> kPatterns = {"M/d/yyyy h:mm:ss tt",
                                            "M/d/yyyy h:mm tt",
                                            "MM/dd/yyyy hh:mm:ss",
                                            "M/d/yyyy h:mm:ss",
                                            "M/d/yyyy hh:mm tt",
                                            "M/d/yyyy hh tt",
                                            "M/d/yyyy h:mm",
                                            "M/d/yyyy h:mm",
                                            "MM/dd/yyyy hh:mm",
                                            "M/dd/yyyy hh:mm",
                                            "ddd, dd MMM yyyy HH:mm:ss 'GMT'",
                                            "dd MMM yyyy HH:mm:ss 'GMT'",
                                            "ddd, dd MMM yyyy HH:mm:ss",
                                            "dd MMM yyyy HH:mm:ss"};

TEST(DateTimeText, FormatsEveryPatternInTheInvariantCulture) {
  // 17:05:09 tells the hour forms apart: h gives 5, hh gives 05 and HH gives 17.
  const UtcClock::Ticks evening = At(2026, 12, 28, 17, 5, 9);  // a Monday
  // Half past midnight covers the hour that a 12-hour clock writes as 12 and a 24-hour clock as
  // 00.
  const UtcClock::Ticks morning = At(2027, 3, 1, 0, 30, 0);
  struct Case {
    UtcClock::Ticks at;
    const char* pattern;
    const char* text;
  };
  // Noon and midnight both show 12, so without tt the half of the day is lost: 00:30 under
  // "hh:mm:ss" becomes 12:30:00. The year is padded to four digits, as year 5 becomes 0005. Text
  // in single or double quotes is copied without its quotes.
  const Case cases[] = {
      {evening, "M/d/yyyy h:mm:ss tt", "12/28/2026 5:05:09 PM"},
      {morning, "M/d/yyyy h:mm:ss tt", "3/1/2027 12:30:00 AM"},
      {At(2027, 3, 1, 12, 0, 0), "M/d/yyyy h:mm:ss tt", "3/1/2027 12:00:00 PM"},
      {morning, "MM/dd/yyyy hh:mm:ss", "03/01/2027 12:30:00"},
      {evening, "M/d/yyyy hh tt", "12/28/2026 05 PM"},
      {evening, "ddd, dd MMM yyyy HH:mm:ss 'GMT'", "Mon, 28 Dec 2026 17:05:09 GMT"},
      {morning, "dd MMM yyyy HH:mm:ss", "01 Mar 2027 00:30:00"},
      {At(5, 1, 2), "M/d/yyyy", "1/2/0005"},
      {evening, "d \"of\" MMM", "28 of Dec"},
  };
  for (const Case& c : cases) EXPECT_EQ(DateTimeText::Format(c.at, c.pattern), c.text) << c.pattern;
  EXPECT_EQ(DateTimeText::Format(evening, "yy"), "") << "an unsupported specifier";
  EXPECT_EQ(DateTimeText::Format(evening, "'open"), "") << "an unclosed quote";
  // A negative tick count gives the same empty answer as a bad pattern.
  EXPECT_EQ(DateTimeText::Format(-1, "M/d/yyyy"), "");
}

// A text must match its pattern from end to end, blanks included, and must also name a real
// moment. Letter case is the one freedom shown, for "pm" and "dec".
TEST(DateTimeText, ParsesExactlyWhatEachPatternAllows) {
  struct Case {
    const char* text;
    const char* pattern;
    std::optional<UtcClock::Ticks> at;
  };
  // Without tt a 12-hour time is taken as morning, so "5:05" is 05:05, and 12:30 AM becomes 00:30.
  // Values out of range are refused and do not roll over: minute 60, hour 13 on a 12-hour clock,
  // month 0 and year 0. February 29 is read in 2028, a leap year, and refused in 2027.
  const Case cases[] = {
      {"12/28/2026 5:05:09 PM", "M/d/yyyy h:mm:ss tt", At(2026, 12, 28, 17, 5, 9)},
      {"12/28/2026 5:05:09 pm", "M/d/yyyy h:mm:ss tt", At(2026, 12, 28, 17, 5, 9)},
      {"3/1/2027 12:30:00 AM", "M/d/yyyy h:mm:ss tt", At(2027, 3, 1, 0, 30, 0)},
      {"03/01/2027 12:30:00 AM", "M/d/yyyy h:mm:ss tt", At(2027, 3, 1, 0, 30, 0)},  // one letter: 1-2 digits
      {"3/1/2027 12:30:00", "MM/dd/yyyy hh:mm:ss", std::nullopt},                   // two letters: exactly 2
      {"12/28/2026 17:05", "M/d/yyyy h:mm", std::nullopt},                          // 12-hour
      {"12/28/2026 5:05", "M/d/yyyy h:mm", At(2026, 12, 28, 5, 5, 0)},
      {"12/28/2026 05 PM", "M/d/yyyy hh tt", At(2026, 12, 28, 17, 0, 0)},
      {"Mon, 28 Dec 2026 17:05:09 GMT", "ddd, dd MMM yyyy HH:mm:ss 'GMT'", At(2026, 12, 28, 17, 5, 9)},
      {"Tue, 28 Dec 2026 17:05:09 GMT", "ddd, dd MMM yyyy HH:mm:ss 'GMT'", std::nullopt},  // wrong weekday
      {"28 dec 2026 17:05:09", "dd MMM yyyy HH:mm:ss", At(2026, 12, 28, 17, 5, 9)},
      {"2/29/2027 1:00:00 AM", "M/d/yyyy h:mm:ss tt", std::nullopt},  // no such day
      {"2/29/2028 1:00:00 AM", "M/d/yyyy h:mm:ss tt", At(2028, 2, 29, 1, 0, 0)},
      {"12/28/2026 5:60:00 PM", "M/d/yyyy h:mm:ss tt", std::nullopt},
      {"12/28/2026 13:05:00 PM", "M/d/yyyy h:mm:ss tt", std::nullopt},
      {"12/28/2026 5:05:09 PM ", "M/d/yyyy h:mm:ss tt", std::nullopt},  // trailing blank
      {"12/28/2026  5:05:09 PM", "M/d/yyyy h:mm:ss tt", std::nullopt},
      {"", "M/d/yyyy h:mm:ss tt", std::nullopt},
      {"0/1/2026 1:00:00 AM", "M/d/yyyy h:mm:ss tt", std::nullopt},
      {"1/1/0000 1:00:00 AM", "M/d/yyyy h:mm:ss tt", std::nullopt},
      {"12/31/9999 11:59:59 PM", "M/d/yyyy h:mm:ss tt", At(9999, 12, 31, 23, 59, 59)},
      {"NoValue", "M/d/yyyy h:mm:ss tt", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DateTimeText::ParseExact(c.text, c.pattern), c.at) << c.text << " / " << c.pattern;
}

TEST(DateTimeText, TheFirstReaderPatternReadsBackWhatItWrites) {
  // These are the edges of the range and of the 12-hour clock: midnight is written as 12:00:00 AM
  // and the second after noon as 12:00:01 PM. The pattern has no part below the second, so whole
  // seconds come back unchanged.
  for (UtcClock::Ticks at : {At(1, 1, 1), At(2026, 12, 28, 0, 0, 0), At(2026, 12, 28, 12, 0, 1),
                             At(2026, 12, 28, 23, 59, 59), At(9999, 12, 31, 23, 59, 59)}) {
    const std::string text = DateTimeText::Format(at, kPatterns[0]);
    EXPECT_EQ(DateTimeText::ParseExact(text, kPatterns), at) << text;
  }
  // Texts of other forms are read by a later pattern of the list.
  EXPECT_EQ(DateTimeText::ParseExact("28 Dec 2026 17:05:09 GMT", kPatterns), At(2026, 12, 28, 17, 5, 9));
  // The six patterns before "M/d/yyyy h:mm" want seconds or an AM/PM mark, so that one is the
  // first to fit; its single h also takes the two digits of 05.
  EXPECT_EQ(DateTimeText::ParseExact("12/28/2026 05:05", kPatterns), At(2026, 12, 28, 5, 5, 0));
  // A day-first short date is not one of them.
  EXPECT_EQ(DateTimeText::ParseExact("28.12.2026 17:05", kPatterns), std::nullopt);
}

}  // namespace
