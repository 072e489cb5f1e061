#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/UtcClock.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "game/multiplayer/CountdownTimer.h"
#include "game/multiplayer/LeaderboardScript.h"
#include "tests/game/shell/ShellSceneFixture.h"

using namespace std::chrono;
using game::CountdownTimer;
using game::LeaderboardScript;

namespace {

sys_seconds At(int y, unsigned m, unsigned d, int hour, int minute = 0, int second = 0) {
  return sys_days{year{y} / month{m} / day{d}} + hours{hour} + minutes{minute} + seconds{second};
}

// The countdown beside a leaderboard screen whose own routines stay off, on a clock the test sets.
class CountdownTimerTest : public gametest::ShellSceneTest {
 protected:
  CountdownTimerTest() {
    engine::UtcClock::Set([this] { return system_clock::time_point(now); });
    Enter("Multiplayer");
    engine::GameObject* go = engine::GameObject::Create("Leaderboard");
    screen = go->AddComponent<LeaderboardScript>();
    screen->SetEnabled(false);
    timer = go->AddComponent<CountdownTimer>();
    timer->LS = screen;
  }
  ~CountdownTimerTest() override {
    engine::UtcClock::Set({});
    engine::UtcClock::SetLocalOffset(std::nullopt);
  }

  std::string Shown(const std::string& tab) {
    engine::Stores::Prefs().SetString("!MP_LEADERBOARD", tab);
    StepFrame();
    const auto& forms = tab == "DAILY"    ? screen->NextDailyCountDown
                        : tab == "WEEKLY" ? screen->NextWeeklyCountDown
                                          : screen->NextMonthlyCountDown;
    return LeaderboardScript::CountdownText(tab, forms.front());
  }

  sys_seconds now = At(2026, 12, 26, 22);
  LeaderboardScript* screen = nullptr;
  CountdownTimer* timer = nullptr;
};

TEST(CountdownTargetsTest, EndsFallOnTheNextMidnightSundayAndFirstOfTheMonth) {
  // Saturday 26 December 2026.
  auto t = CountdownTimer::Compute(At(2026, 12, 26, 22));
  EXPECT_EQ(t.endOfDay, At(2026, 12, 27, 0));
  EXPECT_EQ(t.endOfWeek, At(2026, 12, 27, 0));
  EXPECT_EQ(t.weekLeft, 1);
  EXPECT_EQ(t.endOfMonth, At(2027, 1, 1, 0));
  // Sunday 27 December: the coming Sunday is in January, so the week's end is taken back a week.
  t = CountdownTimer::Compute(At(2026, 12, 27, 22));
  EXPECT_EQ(t.weekLeft, 7);
  EXPECT_EQ(t.endOfWeek, At(2026, 12, 27, 0));
  // February of a leap year has 29 days.
  t = CountdownTimer::Compute(At(2028, 2, 28, 5));
  EXPECT_EQ(t.endOfMonth, At(2028, 3, 1, 0));
}

TEST_F(CountdownTimerTest, InstantsShowTheTimeToMidnightAndTheDaysLeft) {
  struct Case {
    sys_seconds at;
    const char* tab;
    const char* text;
  };
  const Case cases[] = {
      // Saturday 22:00: two hours left of the week, no whole day.
      {At(2026, 12, 26, 22), "WEEKLY", "00:02:00:00"},
      {At(2026, 12, 26, 22), "DAILY", "02:00:00"},
      {At(2026, 12, 26, 22), "MONTHLY", "05:02:00:00"},
      // Sunday 22:00: six days and two hours.
      {At(2026, 12, 27, 22), "WEEKLY", "06:02:00:00"},
      // The last day of a month.
      {At(2026, 12, 31, 22), "MONTHLY", "00:02:00:00"},
      // Tuesday 29 December: the next Sunday is in January; the count still follows the weekday.
      {At(2026, 12, 29, 10, 30, 5), "WEEKLY", "04:13:29:55"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tab) + " " + c.text);
    now = c.at;
    timer->Start();
    EXPECT_EQ(Shown(c.tab), c.text);
  }
}

TEST_F(CountdownTimerTest, OffUtcTheDevicesZoneSetsTheMidnights) {
  engine::UtcClock::SetLocalOffset(hours{1});
  timer->useUtcTimeZone = false;
  now = At(2026, 12, 26, 22);  // 23:00 on the device
  EXPECT_EQ(Shown("DAILY"), "01:00:00");
  EXPECT_EQ(timer->nextEndOfDay, At(2026, 12, 27, 0));
}

TEST_F(CountdownTimerTest, TheAllTimeTabChangesNoForm) {
  StepFrame();
  screen->NextDailyCountDown.front().hour = 77;
  screen->NextMonthlyCountDown.front().day = 77;
  engine::Stores::Prefs().SetString("!MP_LEADERBOARD", "ALLTIME");
  StepFrames(2);
  EXPECT_EQ(screen->NextDailyCountDown.front().hour, 77);
  EXPECT_EQ(screen->NextMonthlyCountDown.front().day, 77);
}

TEST_F(CountdownTimerTest, APassedTargetIsRecomputedWhileTheScreenStaysOpen) {
  now = At(2026, 12, 31, 23, 59, 59);
  StepFrame();  // first frame: the targets
  EXPECT_EQ(timer->nextEndOfMonth, At(2027, 1, 1, 0));
  now = At(2027, 1, 1, 0, 0, 1);
  EXPECT_EQ(Shown("MONTHLY"), "30:23:59:59");
  EXPECT_EQ(timer->nextEndOfDay, At(2027, 1, 2, 0));
  EXPECT_EQ(timer->nextEndOfMonth, At(2027, 2, 1, 0));
  EXPECT_EQ(timer->nextEndOfWeek, At(2027, 1, 3, 0)) << "the coming Sunday, not a past one";
  EXPECT_EQ(Shown("DAILY"), "23:59:59");
}

}  // namespace
