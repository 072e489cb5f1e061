/*
 * Finds the ends of the current day, week and month and counts down to them. Start sets the three
 * ends through Compute; Update measures each against Now, renews one that has passed and hands the
 * span to WriteForm, which splits it into days, hours, minutes and seconds. Ends and current time
 * must come from the same clock, UTC or local, or the spans would be off by the zone's offset.
 */
#include "game/multiplayer/CountdownTimer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/UtcClock.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"
#include "game/multiplayer/LeaderboardScript.h"

namespace game {

namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::year_month_day;

std::string Stamp(CountdownTimer::TimePoint at) {
  return engine::UtcClock::Date(at) + " " + engine::UtcClock::TimeOfDay(at);
}

}  // namespace

CountdownTimer::Targets CountdownTimer::Compute(TimePoint now) {
  const sys_days today = floor<days>(now);
  const year_month_day date{today};
  Targets targets;
  targets.endOfDay = today + days{1};

  // Sunday is 0 and Saturday 6, so the days left run from 7 down to 1: Wednesday, 3, gives 4. On a
  // Sunday the end is the next Sunday, not today.
  const auto weekday = static_cast<std::int32_t>(std::chrono::weekday{today}.c_encoding());
  targets.weekLeft = 7 - weekday;
  sys_days week = today + days{targets.weekLeft};
  // On Wednesday the 29th of a 30-day month the coming Sunday is the 3rd, so the end goes back to
  // the 26th. Such an end is never later than today's midnight, so Update treats it as passed and
  // renews it. weekLeft keeps its 4.
  if (year_month_day{week}.month() != date.month()) week -= days{7};
  targets.endOfWeek = week;

  const year_month_day last{date.year() / date.month() / std::chrono::last};
  // The 1 counts the current day, which makes the end the first of the next month: on the 10th of
  // 30 days, 21 days are left.
  const auto left =
      static_cast<int>(static_cast<unsigned>(last.day())) - static_cast<int>(static_cast<unsigned>(date.day())) + 1;
  targets.endOfMonth = today + days{left};
  return targets;
}

CountdownTimer::TimePoint CountdownTimer::Now() const {
  const engine::UtcClock::TimePoint utc = engine::UtcClock::Now();
  // Local time is kept in the same type as UTC, so cutting it to days gives local midnights.
  const engine::UtcClock::TimePoint at =
      useUtcTimeZone ? utc : engine::UtcClock::FromTicks(engine::UtcClock::ToLocal(engine::UtcClock::ToTicks(utc)));
  return std::chrono::floor<seconds>(at);
}

void CountdownTimer::Start() {
  const Targets targets = Compute(Now());
  nextEndOfDay = targets.endOfDay;
  nextEndOfWeek = targets.endOfWeek;
  nextEndOfMonth = targets.endOfMonth;
  nextWeekLeft = targets.weekLeft;
  engine::Log::Info("{0} remaining till end of day", Stamp(nextEndOfDay));
  engine::Log::Info("{0} - {1} remaining till end of week", Stamp(nextEndOfWeek), nextWeekLeft);
  engine::Log::Info("{0} - {1} remaining till end of month", Stamp(nextEndOfMonth),
                    (nextEndOfMonth - floor<days>(Now())).count() / 86400);
}

void CountdownTimer::Update() {
  // Both arrays share one index: 0 is the day, 1 the week and 2 the month.
  TimePoint* targets[3] = {&nextEndOfDay, &nextEndOfWeek, &nextEndOfMonth};
  const bool flags[3] = {includeEndOfDay, includeEndOfWeek, includeEndOfMonth};
  for (int which = 0; which < 3; ++which) {
    if (!flags[which]) continue;
    const TimePoint now = Now();
    seconds span = *targets[which] - now;
    if (span <= seconds{0}) {
      // Passed while the screen is open: the next end of that period, as on the first frame,
      // the week's being the coming Sunday.
      const Targets next = Compute(now);
      *targets[which] = which == 0   ? next.endOfDay
                        : which == 1 ? floor<days>(now) + days{next.weekLeft}
                                     : next.endOfMonth;
      // Measured again from the renewed end, so the form gets a positive span.
      span = *targets[which] - now;
    }
    WriteForm(*targets[which], span);
  }
}

void CountdownTimer::WriteForm(TimePoint target, seconds span) {
  if (!LS) return;
  const std::string tab = Stores::Prefs().GetString("!MP_LEADERBOARD");
  std::vector<LeaderboardScript::DateTimeForm>* forms = tab == "DAILY"     ? &LS->NextDailyCountDown
                                                        : tab == "WEEKLY"  ? &LS->NextWeeklyCountDown
                                                        : tab == "MONTHLY" ? &LS->NextMonthlyCountDown
                                                                           : nullptr;
  // Another tab, or a list without a form, has nothing to write to; only the first form of a list
  // is filled.
  if (forms == nullptr || forms->empty()) return;
  LeaderboardScript::DateTimeForm& form = forms->front();
  const year_month_day utcDate{floor<days>(engine::UtcClock::Now())};
  const year_month_day targetDate{floor<days>(target)};
  form.year = static_cast<int>(utcDate.year());
  form.month = static_cast<std::int32_t>(static_cast<unsigned>(utcDate.month()));
  if (tab == "DAILY") {
    form.day = static_cast<std::int32_t>(static_cast<unsigned>(year_month_day{floor<days>(nextEndOfDay)}.day()));
  } else if (tab == "WEEKLY") {
    form.month = static_cast<std::int32_t>(static_cast<unsigned>(targetDate.month()));
    // The days after today: the week's count includes the current day.
    form.day = nextWeekLeft - 1;
  } else {
    form.day = static_cast<std::int32_t>(span.count() / 86400);
  }
  // Each unit drops what the larger one holds: 93784 s is 1 day, and leaves 2 h, 3 min and 4 s
  // here.
  form.hour = static_cast<std::int32_t>(span.count() / 3600 % 24);
  form.minute = static_cast<std::int32_t>(span.count() / 60 % 60);
  form.second = static_cast<std::int32_t>(span.count() % 60);
}

}  // namespace game
