/*
 * Maps ladders to one-letter codes and finds the UTC start of the period that holds a time.
 * PeriodStart reduces seconds to whole days, steps back to the period's first day and scales to
 * seconds again.
 */
#include "server/Periods.h"

namespace gameserver {

namespace {
constexpr std::int64_t kDay = 86400;

// Rounds down, where C++ division rounds toward zero: -1 / 86400 is 0, but the second before 1970
// belongs to day -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Days since 1970-01-01 of the first day of the month holding `days`.
std::int64_t FirstOfMonth(std::int64_t days) {
  // Civil-from-days, then days-from-civil with day 1.
  std::int64_t z = days + 719468;
  // Eras of 400 years, with years starting on 1 March so that a leap day comes last. Day 45, 15
  // February 1970, gives doy 351, mp 11 and day 15, so the result is 45 - 14 = 31.
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
  return days - (day - 1);
}
}  // namespace

std::string_view LadderCode(Ladder ladder) {
  switch (ladder) {
    case Ladder::Daily:
      return "d";
    case Ladder::Weekly:
      return "w";
    case Ladder::Monthly:
      return "m";
  }
  return "d";
}

std::optional<Ladder> ParseLadder(std::string_view code) {
  if (code == "d") return Ladder::Daily;
  if (code == "w") return Ladder::Weekly;
  if (code == "m") return Ladder::Monthly;
  return std::nullopt;
}

std::int64_t PeriodStart(Ladder ladder, std::int64_t now) {
  const std::int64_t days = FloorDiv(now, kDay);
  switch (ladder) {
    case Ladder::Daily:
      return days * kDay;
    case Ladder::Weekly: {
      // 1970-01-01 was a Thursday: weekday 4 counting from Sunday.
      const std::int64_t weekday = ((days + 4) % 7 + 7) % 7;
      // Day 0 has weekday 4, so its week starts on day -4, a Sunday.
      return (days - weekday) * kDay;
    }
    case Ladder::Monthly:
      return FirstOfMonth(days) * kDay;
  }
  return days * kDay;
}

}  // namespace gameserver
