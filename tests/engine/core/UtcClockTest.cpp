/*
 * Checks conversion between calendar fields, tick counts and Unix time, along with date
 * arithmetic, span formatting, local offsets and replaceable clocks. Ticks start at zero on the
 * first day of year 1 and end at the last tick of year 9999. Arithmetic that would leave that
 * range gives no value, whereas local conversion stops at the nearest end. The final tests replace
 * the current engine's clock and then let one advance with its frames.
 */
#include "engine/core/UtcClock.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/engine/core/support/HeadlessTest.h"

namespace engine {
namespace {

using Ticks = UtcClock::Ticks;

// Reports invalid fields as a test failure and carries on with 0, since gtest's fatal assertions
// cannot be used in a function that returns a value.
Ticks At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  const auto t = UtcClock::Compose({y, mo, d, h, mi, s, 0});
  EXPECT_TRUE(t.has_value()) << y << "-" << mo << "-" << d;
  return t.value_or(0);
}

UtcClock::TimePoint Unix(std::int64_t seconds) {
  return UtcClock::TimePoint(std::chrono::seconds(seconds));
}

class UtcClockTest : public HeadlessTest {};

TEST_F(UtcClockTest, TicksCountFromTheFirstDayOfTheYearOne) {
  EXPECT_EQ(At(1, 1, 1), 0);
  EXPECT_EQ(At(1970, 1, 1), UtcClock::kUnixEpochTicks);
  // The last whole second of year 9999 plus one second less one tick is the highest valid tick.
  EXPECT_EQ(At(9999, 12, 31, 23, 59, 59) + UtcClock::kTicksPerSecond - 1, UtcClock::kMaxTicks);
  // 2027-01-01 00:00:00 UTC is Unix second 1798761600.
  EXPECT_EQ(UtcClock::ToTicks(Unix(1798761600)), At(2027, 1, 1));
  EXPECT_EQ(UtcClock::FromTicks(At(2027, 1, 1)), Unix(1798761600));
  // The extra 1234 ticks are less than a second, so they must appear in subSecond and leave the
  // other fields alone.
  const UtcClock::Civil c = UtcClock::Split(At(2024, 2, 29, 13, 4, 5) + 1234);
  EXPECT_EQ(c.year, 2024);
  EXPECT_EQ(c.month, 2);
  EXPECT_EQ(c.day, 29);
  EXPECT_EQ(c.hour, 13);
  EXPECT_EQ(c.minute, 4);
  EXPECT_EQ(c.second, 5);
  EXPECT_EQ(c.subSecond, 1234);
}

TEST_F(UtcClockTest, ComposeRefusesFieldsOutOfRange) {
  // Each row breaks one field: 29 February in a common year, month 13, year 0, year 10000, hour
  // 24, minute 60, day 0 and 31 April.
  const UtcClock::Civil bad[] = {{2023, 2, 29, 0, 0, 0, 0}, {2024, 13, 1, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0},
                                 {10000, 1, 1, 0, 0, 0, 0}, {2024, 1, 1, 24, 0, 0, 0}, {2024, 1, 1, 0, 60, 0, 0},
                                 {2024, 1, 0, 0, 0, 0, 0},  {2024, 4, 31, 0, 0, 0, 0}};
  for (const UtcClock::Civil& c : bad) {
    EXPECT_FALSE(UtcClock::Compose(c).has_value()) << c.year << "-" << c.month << "-" << c.day << " " << c.hour;
  }
}

TEST_F(UtcClockTest, WeekdaysCountFromSunday) {
  struct Case {
    Ticks at;
    int weekday;
    const char* name;
  };
  // Tick 0 falls on a Monday, which is weekday 1 because Sunday is 0. Several rows carry a time of
  // day to show that it does not shift the weekday.
  const Case cases[] = {
      {At(1, 1, 1), 1, "Monday"},          {At(2026, 12, 27, 23, 59, 59), 0, "Sunday"},
      {At(2026, 12, 28), 1, "Monday"},     {At(2027, 1, 1, 12), 5, "Friday"},
      {At(2027, 1, 2), 6, "Saturday"},     {At(2000, 2, 29), 2, "Tuesday"},
      {At(1999, 12, 31), 5, "Friday"},     {UtcClock::kMaxTicks, 5, "Friday"},
      {At(2024, 7, 3, 8), 3, "Wednesday"}, {At(2024, 7, 4), 4, "Thursday"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UtcClock::DayOfWeek(c.at), c.weekday);
    EXPECT_EQ(UtcClock::DayName(UtcClock::DayOfWeek(c.at)), c.name);
  }
  EXPECT_EQ(UtcClock::DayName(7), "");
  EXPECT_EQ(UtcClock::DayName(-1), "");
}

TEST_F(UtcClockTest, DaysInMonthKnowsLeapYears) {
  EXPECT_EQ(UtcClock::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(UtcClock::DaysInMonth(2023, 2), 28);
  // Century years are leap years only when divisible by 400, so 1900 has 28 days in February and
  // 2000 has 29.
  EXPECT_EQ(UtcClock::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(UtcClock::DaysInMonth(2000, 2), 29);
  EXPECT_EQ(UtcClock::DaysInMonth(2026, 4), 30);
  EXPECT_EQ(UtcClock::DaysInMonth(2026, 12), 31);
  // Zero days marks a month or year outside the calendar.
  EXPECT_EQ(UtcClock::DaysInMonth(2026, 13), 0);
  EXPECT_EQ(UtcClock::DaysInMonth(0, 1), 0);
}

TEST_F(UtcClockTest, AddingDaysAndMonthsCrossesMonthsAndYears) {
  EXPECT_EQ(UtcClock::AddDays(At(2026, 12, 31, 22), 1), At(2027, 1, 1, 22));
  EXPECT_EQ(UtcClock::AddDays(At(2024, 3, 1), -1), At(2024, 2, 29));
  // When the target month is shorter, the day drops to its last one and the time of day is kept:
  // 31 January 05:00 becomes 28 February 05:00.
  EXPECT_EQ(UtcClock::AddMonths(At(2027, 1, 31, 5), 1), At(2027, 2, 28, 5));
  EXPECT_EQ(UtcClock::AddMonths(At(2024, 1, 31), 1), At(2024, 2, 29));
  EXPECT_EQ(UtcClock::AddMonths(At(2026, 12, 15), 1), At(2027, 1, 15));
  EXPECT_EQ(UtcClock::AddMonths(At(2026, 1, 15), -1), At(2025, 12, 15));
  // Thirteen months back from March 2026 is February 2025, so this crosses a year and shortens day
  // 31 to 28.
  EXPECT_EQ(UtcClock::AddMonths(At(2026, 3, 31), -13), At(2025, 2, 28));
  EXPECT_FALSE(UtcClock::AddDays(UtcClock::kMaxTicks, 1).has_value());
  EXPECT_FALSE(UtcClock::AddDays(0, -1).has_value());
  // A day count this large would overflow when multiplied into ticks, so it has to be refused and
  // not wrapped into a plausible date.
  EXPECT_FALSE(UtcClock::AddDays(0, INT64_MAX).has_value());
  EXPECT_FALSE(UtcClock::AddMonths(At(9999, 12, 1), 1).has_value());
  EXPECT_FALSE(UtcClock::AddMonths(At(1, 1, 1), -1).has_value());
  EXPECT_FALSE(UtcClock::AddMonths(-5, 1).has_value());
}

TEST_F(UtcClockTest, SpansShowADayCountFromOneDayUp) {
  struct Case {
    std::int64_t seconds;
    const char* text;
  };
  // For example, 93600 seconds is one day of 86400 plus 7200, giving "1.02:00:00". For -61 the
  // sign is written once, in front of one minute and one second.
  const Case cases[] = {{0, "00:00:00"},
                        {900, "00:15:00"},
                        {86399, "23:59:59"},
                        {86400, "1.00:00:00"},
                        {93600, "1.02:00:00"},
                        {-61, "-00:01:01"},
                        {11 * 86400 + 5, "11.00:00:05"}};
  for (const Case& c : cases) EXPECT_EQ(UtcClock::Span(c.seconds), c.text) << c.seconds;
  // The smallest 64-bit value has no positive counterpart, so simply negating it would overflow.
  EXPECT_EQ(UtcClock::Span(INT64_MIN).substr(0, 1), "-");
}

TEST_F(UtcClockTest, LocalZoneConversionUsesTheSetOffset) {
  UtcClock::SetLocalOffset(std::chrono::hours(2));
  EXPECT_EQ(UtcClock::ToLocal(At(2026, 12, 31, 23)), At(2027, 1, 1, 1));
  EXPECT_EQ(UtcClock::ToUtc(At(2027, 1, 1, 1)), At(2026, 12, 31, 23));
  UtcClock::SetLocalOffset(std::chrono::hours(-5));
  EXPECT_EQ(UtcClock::ToLocal(At(2027, 1, 1, 3)), At(2026, 12, 31, 22));
  EXPECT_EQ(UtcClock::ToUtc(At(2026, 12, 31, 22)), At(2027, 1, 1, 3));
  // Never leaves the valid range.
  EXPECT_EQ(UtcClock::ToLocal(0), 0);
  // A positive offset tests the upper end, as the negative one above tested the lower: adding five
  // hours to the last tick must stay on it.
  UtcClock::SetLocalOffset(std::chrono::hours(5));
  EXPECT_EQ(UtcClock::ToLocal(UtcClock::kMaxTicks), UtcClock::kMaxTicks);
}

TEST_F(UtcClockTest, AnInjectedClockIsPerEngine) {
  UtcClock::Set([] { return Unix(1798761600); });
  EXPECT_EQ(UtcClock::NowTicks(), At(2027, 1, 1));
  {
    // Constructing an engine makes it current, and it does not inherit the fixed clock.
    Engine other;
    EXPECT_NE(UtcClock::NowTicks(), At(2027, 1, 1));
  }
  GetEngine().MakeCurrent();
  EXPECT_EQ(UtcClock::NowTicks(), At(2027, 1, 1));
  // An empty function removes the injected clock, so the fixed instant is no longer returned.
  UtcClock::Set({});
  EXPECT_NE(UtcClock::NowTicks(), At(2027, 1, 1));
}

TEST_F(UtcClockTest, AStartedClockMovesWithTheEngineAndRepeats) {
  UtcClock::StartAt(Unix(1798761600));
  EXPECT_EQ(UtcClock::NowTicks(), At(2027, 1, 1));
  // Four frames of 0.5 s move the clock by 2 s. The two frames run at time scale 0 still add 1 s,
  // making 3 s in total.
  Driver().SetFrameTime(0.5f);
  StepFrames(4);
  EXPECT_EQ(UtcClock::NowTicks(), At(2027, 1, 1, 0, 0, 2));
  // Scaled time does not slow it.
  Time::SetTimeScale(0.0f);
  StepFrames(2);
  EXPECT_EQ(UtcClock::NowTicks(), At(2027, 1, 1, 0, 0, 3));
}

}  // namespace
}  // namespace engine
