/*
 * Supplies the current engine's wall clock and does calendar arithmetic on ticks. A replaceable
 * clock function and an optional zone offset live in a per-engine service, so the calls that read
 * or set them go through the current engine, while the calendar functions are pure. Ticks are cut
 * into days and time of day, and the days pass through a pair of civil date conversions that count
 * from 1970, shifted by kEpochDays to the year 1. Split clamps bad input, whereas Compose, AddDays
 * and AddMonths return an empty result.
 */
#include "engine/core/UtcClock.h"

#include <cstdio>
#include <ctime>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Both members start empty, which selects the system clock and the system's time zone.
struct UtcClockState {
  std::function<UtcClock::TimePoint()> clock;
  std::optional<std::chrono::seconds> localOffset;
};

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Days from 1970-01-01 of a civil date and back (proleptic Gregorian).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // comes last, where it shifts no other month.
  y -= m <= 2;
  // Rounds down for negative years too, so yoe stays within 0..399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days since 1 March. The factor 153 / 5 follows the 31 and 30 day pattern of the months:
  // January is month 10, and (153 * 10 + 2) / 5 = 306 days precede it.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days. For 1970-01-01, era 4 and doe 135080 add up to 719468,
  // and the result is 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct YearMonthDay {
  std::int64_t y;
  unsigned m;
  unsigned d;
};

constexpr YearMonthDay CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365. For doe 135080: (135080 - 92 + 3 - 0) / 365 =
  // 369, the year 1969 counted from March.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  // January and February move back into the calendar year that begins with them, undoing the shift
  // in DaysFromCivil.
  return {y + (m <= 2), m, d};
}

constexpr std::int64_t kEpochDays = UtcClock::kUnixEpochTicks / UtcClock::kTicksPerDay;
// These two checks tie the conversion to the constants: day 0 of the ticks is 1 January of the
// year 1, and the tick after kMaxTicks begins the year 10000.
static_assert(DaysFromCivil(1, 1, 1) == -kEpochDays);
static_assert(DaysFromCivil(10000, 1, 1) * UtcClock::kTicksPerDay + UtcClock::kUnixEpochTicks ==
              UtcClock::kMaxTicks + 1);

std::tm SplitTm(UtcClock::TimePoint at) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  return parts;
}

// The system's offset at that very instant, so daylight saving time is included. If the conversion
// fails, local time equals UTC.
std::chrono::seconds SystemOffsetAt(UtcClock::Ticks utc) {
  const std::time_t seconds = static_cast<std::time_t>((utc - UtcClock::kUnixEpochTicks) / UtcClock::kTicksPerSecond);
  std::tm parts{};
  if (localtime_r(&seconds, &parts) == nullptr) return std::chrono::seconds(0);
  return std::chrono::seconds(parts.tm_gmtoff);
}

UtcClock::Ticks ClampTicks(UtcClock::Ticks ticks) {
  if (ticks < 0) return 0;
  if (ticks > UtcClock::kMaxTicks) return UtcClock::kMaxTicks;
  return ticks;
}

}  // namespace

UtcClock::TimePoint UtcClock::Now() {
  const UtcClockState& state = Engine::CurrentService<UtcClockState>();
  return state.clock ? state.clock() : std::chrono::system_clock::now();
}

UtcClock::Ticks UtcClock::NowTicks() {
  return ToTicks(Now());
}

void UtcClock::Set(std::function<TimePoint()> clock) {
  Engine::CurrentService<UtcClockState>().clock = std::move(clock);
}

void UtcClock::StartAt(TimePoint start) {
  // Only time passed since this call counts: with base 12.0 and a realtime of 15.5 the clock reads
  // start + 3.5 s. A realtime below base counts as 0, so the clock does not fall behind start.
  const double base = Time::RealtimeSinceStartup();
  Set([start, base] {
    const double passed = Time::RealtimeSinceStartup() - base;
    return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                       std::chrono::duration<double>(passed > 0.0 ? passed : 0.0));
  });
}

void UtcClock::SetLocalOffset(std::optional<std::chrono::seconds> offset) {
  Engine::CurrentService<UtcClockState>().localOffset = offset;
}

std::chrono::seconds UtcClock::LocalOffsetAt(Ticks utc) {
  const UtcClockState& state = Engine::CurrentService<UtcClockState>();
  // A set offset applies to every instant alike, without daylight saving changes.
  return state.localOffset ? *state.localOffset : SystemOffsetAt(utc);
}

UtcClock::Ticks UtcClock::ToLocal(Ticks utc) {
  return ClampTicks(utc + LocalOffsetAt(utc).count() * kTicksPerSecond);
}

UtcClock::Ticks UtcClock::ToUtc(Ticks local) {
  // The offset of the instant the local time names: guess with the offset at the local ticks
  // read as UTC, then take the offset at the guess.
  const Ticks guess = ClampTicks(local - LocalOffsetAt(local).count() * kTicksPerSecond);
  // The second lookup matters near a change of offset. If +1 h becomes +2 h at 01:00 UTC, local
  // 01:30 first gets +2 h and a guess of 23:30 the day before; there the offset is +1 h, giving
  // the right 00:30 UTC.
  return ClampTicks(local - LocalOffsetAt(guess).count() * kTicksPerSecond);
}

UtcClock::Ticks UtcClock::ToTicks(TimePoint at) {
  // Anything finer than 100 ns is cut off, and the result is not clamped to the valid range.
  return kUnixEpochTicks + std::chrono::duration_cast<TickDuration>(at.time_since_epoch()).count();
}

UtcClock::TimePoint UtcClock::FromTicks(Ticks ticks) {
  using Rep = TimePoint::duration;
  // A 64-bit nanosecond clock reaches only about 292 years either side of 1970, so ticks of the
  // year 9999 would overflow the final cast. The limit is cut to whole seconds to stay inside that
  // range.
  const std::int64_t maxTicks =
      std::chrono::duration_cast<TickDuration>(std::chrono::duration_cast<std::chrono::seconds>(Rep::max())).count();
  std::int64_t sinceEpoch = ticks - kUnixEpochTicks;
  if (sinceEpoch > maxTicks) sinceEpoch = maxTicks;
  if (sinceEpoch < -maxTicks) sinceEpoch = -maxTicks;
  return TimePoint(std::chrono::duration_cast<Rep>(TickDuration(sinceEpoch)));
}

bool UtcClock::IsLeapYear(int year) {
  // 2000 is a leap year and 1900 is not.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int UtcClock::DaysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

UtcClock::Civil UtcClock::Split(Ticks ticks) {
  ticks = ClampTicks(ticks);
  const std::int64_t days = ticks / kTicksPerDay;
  // Not negative, because ticks were clamped first; the time fields below depend on it.
  const Ticks inDay = ticks % kTicksPerDay;
  const YearMonthDay ymd = CivilFromDays(days - kEpochDays);
  Civil c;
  c.year = static_cast<int>(ymd.y);
  c.month = static_cast<int>(ymd.m);
  c.day = static_cast<int>(ymd.d);
  const std::int64_t seconds = inDay / kTicksPerSecond;
  c.hour = static_cast<int>(seconds / 3600);
  c.minute = static_cast<int>(seconds / 60 % 60);
  c.second = static_cast<int>(seconds % 60);
  c.subSecond = inDay % kTicksPerSecond;
  return c;
}

std::optional<UtcClock::Ticks> UtcClock::Compose(const Civil& c) {
  // Also rejects a bad year or month: DaysInMonth returns 0 for them and no day fits. The casts to
  // unsigned below rely on this.
  if (c.day < 1 || c.day > DaysInMonth(c.year, c.month)) return std::nullopt;
  if (c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 || c.second < 0 || c.second > 59) return std::nullopt;
  if (c.subSecond < 0 || c.subSecond >= kTicksPerSecond) return std::nullopt;
  const std::int64_t days =
      DaysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day)) + kEpochDays;
  // The LL factors make the sum 64-bit before it is scaled to ticks; a late hour of the day would
  // overflow 32 bits.
  return days * kTicksPerDay + ((c.hour * 60LL + c.minute) * 60LL + c.second) * kTicksPerSecond + c.subSecond;
}

int UtcClock::DayOfWeek(Ticks ticks) {
  // 1 January of the year 1 was a Monday.
  return static_cast<int>((ClampTicks(ticks) / kTicksPerDay + 1) % 7);
}

std::string UtcClock::DayName(int dayOfWeek) {
  static constexpr const char* names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  return dayOfWeek >= 0 && dayOfWeek <= 6 ? names[dayOfWeek] : "";
}

std::optional<UtcClock::Ticks> UtcClock::AddDays(Ticks ticks, std::int64_t days) {
  if (!IsValid(ticks)) return std::nullopt;
  // No larger step can join two valid instants. Testing it before the multiplication keeps the
  // product and sum within 64 bits.
  const std::int64_t maxDays = kMaxTicks / kTicksPerDay + 1;
  if (days > maxDays || days < -maxDays) return std::nullopt;
  const Ticks result = ticks + days * kTicksPerDay;
  if (!IsValid(result)) return std::nullopt;
  return result;
}

std::optional<UtcClock::Ticks> UtcClock::AddMonths(Ticks ticks, int months) {
  if (!IsValid(ticks) || months > 120000 || months < -120000) return std::nullopt;
  Civil c = Split(ticks);
  // Months counted from the year 0, so carries over years need no loop. January 2023 plus 1 gives
  // 24277, which is year 2023 and month 24277 % 12 + 1 = 2.
  const int index = c.year * 12 + (c.month - 1) + months;
  c.year = index / 12;
  c.month = index % 12 + 1;
  // Must come before the month is used: a negative index leaves a month below 1 or a year below 1,
  // and the year test catches all of these.
  if (c.year < 1 || c.year > 9999) return std::nullopt;
  const int length = DaysInMonth(c.year, c.month);
  // The cut day is not remembered: 31 January 2023 plus one month is 28 February, and one month
  // back from there is 28 January.
  if (c.day > length) c.day = length;
  return Compose(c);
}

std::string UtcClock::Span(std::int64_t seconds) {
  const bool negative = seconds < 0;
  // The magnitude in unsigned arithmetic, so the most negative value keeps its sign.
  const std::uint64_t magnitude =
      negative ? std::uint64_t(0) - static_cast<std::uint64_t>(seconds) : static_cast<std::uint64_t>(seconds);
  const std::uint64_t days = magnitude / 86400;
  const unsigned h = static_cast<unsigned>(magnitude / 3600 % 24);
  const unsigned m = static_cast<unsigned>(magnitude / 60 % 60);
  const unsigned s = static_cast<unsigned>(magnitude % 60);
  char text[64];
  // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, written "1.01:01:01"; -5 becomes
  // "-00:00:05".
  if (days > 0) {
    std::snprintf(text, sizeof text, "%s%llu.%02u:%02u:%02u", negative ? "-" : "",
                  static_cast<unsigned long long>(days), h, m, s);
  } else {
    std::snprintf(text, sizeof text, "%s%02u:%02u:%02u", negative ? "-" : "", h, m, s);
  }
  return text;
}

std::string UtcClock::Date(TimePoint at) {
  const std::tm parts = SplitTm(at);
  char text[48];
  // The C library counts tm_year from 1900 and tm_mon from 0.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
  return text;
}

std::string UtcClock::TimeOfDay(TimePoint at) {
  const std::tm parts = SplitTm(at);
  const auto sinceEpoch = at.time_since_epoch();
  // std::tm holds no fraction of a second, so the milliseconds come from the time point itself.
  // They are cut, not rounded.
  long long millis = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
  if (millis < 0) millis += 1000;
  char text[48];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03lld", parts.tm_hour, parts.tm_min, parts.tm_sec, millis);
  return text;
}

}  // namespace engine
