#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The wall clock in UTC, per engine. Game code that stamps dates, measures time spent in the
// background or counts calendar days reads it here; tests set their own, and headless runs start
// at a set instant and move on with the engine's unscaled time, so a run repeats.
//
// Calendar instants are also kept as ticks: a signed 64-bit count of 100 ns since midnight of
// 1 January of the year 1 (proleptic Gregorian calendar), valid from 0 to `kMaxTicks`.
class UtcClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  using Ticks = std::int64_t;

  static constexpr Ticks kTicksPerSecond = 10'000'000;
  static constexpr Ticks kTicksPerDay = 86'400 * kTicksPerSecond;
  // 1970-01-01 00:00 UTC.
  static constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;
  // The last tick of 9999-12-31.
  static constexpr Ticks kMaxTicks = 3'155'378'975'999'999'999;

  struct Civil {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    Ticks subSecond = 0;  // ticks below the second
  };

  static TimePoint Now();
  static Ticks NowTicks();
  // An empty function restores the system clock.
  static void Set(std::function<TimePoint()> clock);
  // From now on the clock reads `start` and moves on with the engine's unscaled time.
  static void StartAt(TimePoint start);

  // Offset of the device's time zone from UTC; unset, the system's zone is used.
  static void SetLocalOffset(std::optional<std::chrono::seconds> offset);
  static std::chrono::seconds LocalOffsetAt(Ticks utc);
  static Ticks ToLocal(Ticks utc);
  static Ticks ToUtc(Ticks local);

  static Ticks ToTicks(TimePoint at);
  // Ticks outside the time point's range are clamped to it.
  static TimePoint FromTicks(Ticks ticks);

  static bool IsValid(Ticks ticks) { return ticks >= 0 && ticks <= kMaxTicks; }
  static bool IsLeapYear(int year);
  // 0 for a month outside 1..12 or a year outside 1..9999.
  static int DaysInMonth(int year, int month);
  static Civil Split(Ticks ticks);
  // Empty when a field is out of range.
  static std::optional<Ticks> Compose(const Civil& civil);
  // Midnight of the tick's day.
  static Ticks Date(Ticks ticks) { return ticks - ticks % kTicksPerDay; }
  // Sunday 0 .. Saturday 6.
  static int DayOfWeek(Ticks ticks);
  // "Sunday" .. "Saturday"; empty outside 0..6.
  static std::string DayName(int dayOfWeek);
  // Empty when the result leaves the valid range.
  static std::optional<Ticks> AddDays(Ticks ticks, std::int64_t days);
  // The day is clamped to the length of the target month (31 January + 1 month = 28/29 February).
  static std::optional<Ticks> AddMonths(Ticks ticks, int months);

  // A span of whole seconds as "hh:mm:ss", from one day up as "d.hh:mm:ss"; negative spans get
  // a leading "-".
  static std::string Span(std::int64_t seconds);

  // "yyyy-MM-dd" and "HH:mm:ss.fff" of a time point.
  static std::string Date(TimePoint at);
  static std::string TimeOfDay(TimePoint at);
};

}  // namespace engine
