/*
 * Checks how energy bars are counted, spent, added and refilled over time by driving a clock the
 * tests control. The tests write a bar count and a next-bar time into the preference store, call
 * the static functions of CooldownTimer, then read the same two keys back. That stored pair is the
 * state the functions share, so a test can set up a past or broken save without waiting. Later
 * tests add the component itself, which migrates old saves and refreshes on creation, scene loads
 * and resume. The last two run a second engine and a restart on one folder.
 */
#include "game/common/CooldownTimer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/stores/Stores.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/game/multiplayer/MultiplayerFixture.h"

namespace {

using engine::UtcClock;
using game::CooldownTimer;

class CooldownTimerTest : public ::testing::Test, public gametest::MultiplayerFixture {
 protected:
  // Counts change events from before the first stored value, so a test that needs an exact number
  // for one step sets events back to 0 first. The callback holds this, so the destructor has to
  // take it out before the fixture goes.
  CooldownTimerTest() {
    listener = CooldownTimer::AddEnergyChangedListener([this] { ++events; });
  }
  ~CooldownTimerTest() override { CooldownTimer::RemoveEnergyChangedListener(listener); }

  // An empty nextBar leaves the key as it is rather than deleting it, so a time from an earlier
  // call in the same test stays in force.
  void Store(int count, std::optional<Ticks> nextBar) {
    Prefs().SetInt(CooldownTimer::EnergyKey, count);
    if (nextBar) Prefs().SetLong(CooldownTimer::NextBarKey, *nextBar);
  }
  int Count() { return Prefs().GetInt(CooldownTimer::EnergyKey); }
  Ticks NextBar() { return Prefs().GetLong(CooldownTimer::NextBarKey); }

  static constexpr Ticks Minute = 60 * Second;
  int listener = 0;
  int events = 0;
};

TEST_F(CooldownTimerTest, AFreshStoreHoldsNoBarsAndStartsOneCooldown) {
  EXPECT_EQ(CooldownTimer::RefreshEnergy(), 0);
  EXPECT_EQ(NextBar(), now + 15 * Minute);
  EXPECT_EQ(CooldownTimer::SecondsUntilNextBar(), 900);
  // A spend with no bars is refused and changes neither the count nor the event tally.
  EXPECT_FALSE(CooldownTimer::SpendEnergy());
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(events, 0);
}

TEST_F(CooldownTimerTest, FullBarsShowTheWholeCooldownAndTouchNoTime) {
  Store(5, std::nullopt);
  // With five bars nothing is cooling down, so the whole 900 seconds are reported and no next-bar
  // time is written.
  EXPECT_EQ(CooldownTimer::SecondsUntilNextBar(), 900);
  EXPECT_FALSE(Prefs().HasKey(CooldownTimer::NextBarKey));
  // A stale time beside five bars is ignored.
  Store(5, now - 3 * 60 * Minute);
  EXPECT_EQ(CooldownTimer::RefreshEnergy(), 5);
  EXPECT_EQ(NextBar(), now - 3 * 60 * Minute);
}

TEST_F(CooldownTimerTest, RefreshCreditsEveryBarDueAndKeepsTheRemainder) {
  // The bars due are one for the stored time plus one for each whole cooldown since. Due 40
  // minutes ago with a 15 minute cooldown gives 1 + 2 = 3 bars, so 3 + 3 is capped at 5. The time
  // moves on by the same three cooldowns, -40 + 45 = 5 minutes from now, which keeps the part
  // already waited.
  struct Case {
    const char* what;
    int count;
    Ticks dueAgo;  // how long ago the stored next bar fell due
    int expectCount;
    Ticks expectNextFromNow;
  };
  const Case cases[] = {
      {"the example: 3 bars, due 40 min ago", 3, 40 * Minute, 5, 5 * Minute},
      {"exactly one cooldown after the due time gives two", 1, 15 * Minute, 3, 15 * Minute},
      {"just due", 2, 0, 3, 15 * Minute},
      {"not yet due", 2, -Second, 2, Second},
      {"bars over the cap are lost, the time still moves", 4, 60 * Minute, 5, 15 * Minute},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Store(c.count, now - c.dueAgo);
    events = 0;
    EXPECT_EQ(CooldownTimer::RefreshEnergy(), c.expectCount);
    EXPECT_EQ(Count(), c.expectCount);
    EXPECT_EQ(NextBar() - now, c.expectNextFromNow);
    // A refresh that credits several bars still raises one event, and one that leaves the count
    // alone raises none.
    EXPECT_EQ(events, c.expectCount != c.count ? 1 : 0);
  }
}

TEST_F(CooldownTimerTest, BadStoredValuesAreMended) {
  // A count of 9 reads as 5 and is written back.
  Store(9, std::nullopt);
  EXPECT_EQ(CooldownTimer::RefreshEnergy(), 5);
  EXPECT_EQ(Count(), 5);
  EXPECT_EQ(CooldownTimer::SecondsUntilNextBar(), 900);
  // A negative count is mended to 0, the lower end of the range, just as 9 is cut to 5.
  Store(-3, std::nullopt);
  EXPECT_EQ(CooldownTimer::RefreshEnergy(), 0);
  EXPECT_EQ(Count(), 0);
  // A next bar 20 min ahead with a 15 min cooldown (the clock was set back): one full cooldown.
  const Ticks bad[] = {now + 20 * Minute, 0, -5, UtcClock::kMaxTicks + 1};
  for (Ticks next : bad) {
    Store(2, next);
    EXPECT_EQ(CooldownTimer::RefreshEnergy(), 2);
    EXPECT_EQ(NextBar(), now + 15 * Minute) << next;
  }
  // A value of another kind under the key counts as none.
  Prefs().SetString(CooldownTimer::NextBarKey, "soon");
  // Asking for the seconds also repairs the store. The count is still 2 from the loop, so a new
  // cooldown is written under the key.
  EXPECT_EQ(CooldownTimer::SecondsUntilNextBar(), 900);
  EXPECT_EQ(NextBar(), now + 15 * Minute);
}

TEST_F(CooldownTimerTest, SpendingFromFullStartsTheCooldownOtherwiseLeavesIt) {
  Store(5, std::nullopt);
  EXPECT_TRUE(CooldownTimer::SpendEnergy());
  EXPECT_EQ(Count(), 4);
  EXPECT_EQ(NextBar(), now + 15 * Minute);
  EXPECT_EQ(events, 1);
  // 600 of the 900 seconds pass. The second spend starts from four bars, so it keeps the running
  // due time and 300 seconds remain.
  Advance(600);
  EXPECT_TRUE(CooldownTimer::SpendEnergy());
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(NextBar(), now + 5 * Minute);
  EXPECT_EQ(CooldownTimer::SecondsUntilNextBar(), 300);
  // The 0.2 seconds left are rounded up to 1, so the display does not reach 0 before the bar is
  // due.
  Advance(299.8);
  EXPECT_EQ(CooldownTimer::SecondsUntilNextBar(), 1);
  Advance(0.2);
  // Due now: the bar is credited first, then the next cooldown counts.
  EXPECT_EQ(CooldownTimer::SecondsUntilNextBar(), 900);
  EXPECT_EQ(Count(), 4);
}

TEST_F(CooldownTimerTest, AddingClampsAndAlwaysRaisesTheEvent) {
  Store(5, std::nullopt);
  // The count cannot rise above five here, yet the event is still raised, unlike in a refresh that
  // changes nothing.
  CooldownTimer::AddEnergy(1);
  EXPECT_EQ(Count(), 5);
  EXPECT_EQ(events, 1);
  CooldownTimer::AddEnergy(-7);
  EXPECT_EQ(Count(), 0);
  CooldownTimer::AddEnergy(2);
  EXPECT_EQ(Count(), 2);
  // Adding the largest int to 2 would overflow a plain sum, so this checks that the result is
  // clamped to 5 instead of wrapping.
  CooldownTimer::AddEnergy(INT32_MAX);
  EXPECT_EQ(Count(), 5);
  EXPECT_EQ(events, 4);
}

TEST_F(CooldownTimerTest, TheLegacyCountdownMigratesOnceByItsKind) {
  // The old save holds a date and a counter of seconds, and the new due time is their sum. The top
  // two bits of the date mark its kind above the ticks. Bit 63 is the sign bit, so the local case
  // is stored as a negative number.
  const Ticks base = now - 2 * Minute;
  constexpr std::uint64_t utcKind = 1ull << 62, localKind = 1ull << 63;
  struct Case {
    const char* what;
    std::string date;
    int counter;
    std::optional<Ticks> expectNext;
  };
  // The device's zone is 2 h ahead of UTC in this test.
  const Case cases[] = {
      {"UTC ticks", std::to_string(static_cast<std::int64_t>(base | utcKind)), 300, base + 5 * Minute},
      {"a local time counting UTC ticks", std::to_string(static_cast<std::int64_t>(base | localKind)), 60,
       base + Minute},
      {"device-local ticks", std::to_string(base + 2 * 60 * Minute), 0, base},
      {"a counter above the cooldown is clamped", std::to_string(static_cast<std::int64_t>(base | utcKind)), 5000,
       base + 15 * Minute},
      {"a negative counter counts 0", std::to_string(static_cast<std::int64_t>(base | utcKind)), -40, base},
      {"not a number", "12:00", 300, std::nullopt},
      {"ticks beyond the year 9999", std::to_string(static_cast<std::int64_t>(UtcClock::kMaxTicks + 1) | utcKind), 0,
       std::nullopt},
  };
  // The offset matters to the case without kind bits: base + 2 h of local ticks, less the 2 h
  // offset, is base again. The case marked local already counts UTC ticks and must not be shifted.
  UtcClock::SetLocalOffset(std::chrono::hours(2));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A next-bar time left by the case before would win over the legacy date, so each case starts
    // from an empty store.
    Prefs().DeleteAll();
    Prefs().SetString(CooldownTimer::LegacyDateKey, c.date);
    Prefs().SetInt(CooldownTimer::LegacyCounterKey, c.counter);
    // On an inactive object: the migration alone, without the refresh that follows it.
    engine::GameObject* object = engine::GameObject::Create("Energy");
    object->SetActive(false);
    object->AddComponent<CooldownTimer>()->MigrateLegacySave();
    // The legacy keys go even when the date could not be read, so a bad value is not tried again
    // at the next start.
    EXPECT_FALSE(Prefs().HasKey(CooldownTimer::LegacyDateKey));
    EXPECT_FALSE(Prefs().HasKey(CooldownTimer::LegacyCounterKey));
    if (c.expectNext) {
      EXPECT_EQ(NextBar(), *c.expectNext);
    } else {
      EXPECT_FALSE(Prefs().HasKey(CooldownTimer::NextBarKey));
    }
    EXPECT_FALSE(Prefs().HasKey(CooldownTimer::EnergyKey));  // the bar count is not migrated
    engine::Object::DestroyImmediate(object);
  }
  // A next-bar time already stored wins; the legacy keys still go.
  Prefs().DeleteAll();
  Store(1, now + Minute);
  Prefs().SetString(CooldownTimer::LegacyDateKey, std::to_string(static_cast<std::int64_t>(base | utcKind)));
  engine::GameObject* live = engine::GameObject::Create("Energy");
  live->AddComponent<CooldownTimer>();
  EXPECT_EQ(NextBar(), now + Minute);
  EXPECT_FALSE(Prefs().HasKey(CooldownTimer::LegacyDateKey));
  engine::Object::DestroyImmediate(live);
  // The live component migrates at creation, then refreshes: the migrated bar fell due.
  Prefs().DeleteAll();
  Prefs().SetString(CooldownTimer::LegacyDateKey, std::to_string(static_cast<std::int64_t>(base | utcKind)));
  Prefs().SetInt(CooldownTimer::LegacyCounterKey, 60);
  engine::GameObject::Create("Energy")->AddComponent<CooldownTimer>();
  // The migrated time is base + 1 minute, which is one minute ago. That credits one bar to the
  // empty count, and the next falls due 15 minutes later, at base + 16.
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(NextBar(), base + 16 * Minute);
}

TEST_F(CooldownTimerTest, OneKeptInstanceHoldsTheCooldownAndRefreshesOnSceneLoads) {
  engine::SceneManager::RegisterScene("Other", [] {});
  engine::GameObject* first = engine::GameObject::Create("Energy");
  auto* timer = first->AddComponent<CooldownTimer>();
  // The live instance's own amount replaces the default of 900 seconds for the static functions
  // too.
  timer->cooldownAmount = 60;
  EXPECT_EQ(CooldownTimer::Instance(), timer);
  EXPECT_EQ(CooldownTimer::CooldownSeconds(), 60);
  // A second copy (the next visit of a scene that carries one) removes itself.
  engine::GameObject* second = engine::GameObject::Create("Energy");
  second->AddComponent<CooldownTimer>();
  // The Ref reads as null once its object is destroyed, where the raw pointer would dangle.
  engine::Ref<engine::GameObject> secondRef = second;
  engine::SceneManager::LoadScene("Other");
  driver.StepFrames(2);
  EXPECT_EQ(secondRef.Get(), nullptr);
  EXPECT_EQ(CooldownTimer::Instance(), timer);

  Store(2, now + 60 * Second);
  // The bar fell due 65 seconds ago, so with a 60 second cooldown two are credited, 2 + 2 = 4, and
  // the next is 55 seconds away. The later step of 60 seconds passes that time, which is why
  // resuming adds the fifth bar.
  Advance(125);
  events = 0;
  engine::SceneManager::LoadScene("Other");
  driver.StepFrame();
  EXPECT_EQ(Count(), 4);
  EXPECT_EQ(events, 1);
  // Resuming refreshes; pausing does not.
  Advance(60);
  timer->OnApplicationPause(true);
  EXPECT_EQ(Count(), 4);
  timer->OnApplicationPause(false);
  EXPECT_EQ(Count(), 5);

  // Without the instance the default cooldown holds again.
  engine::Object::DestroyImmediate(first);
  EXPECT_EQ(CooldownTimer::Instance(), nullptr);
  EXPECT_EQ(CooldownTimer::CooldownSeconds(), 900);
  timer = nullptr;
  // A bar is due here, so a scene-load handler that outlived the component would raise the count
  // to 4.
  Store(3, now - Second);
  engine::SceneManager::LoadScene("Other");
  driver.StepFrame();
  EXPECT_EQ(Count(), 3);  // no listener left behind
}

TEST_F(CooldownTimerTest, EachEngineKeepsItsOwnInstanceAndListeners) {
  auto* timer = engine::GameObject::Create("Energy")->AddComponent<CooldownTimer>();
  {
    // The new engine becomes the current one, and the static calls below act on its instance and
    // listeners. The first engine has to be made current again afterwards, also because the
    // fixture's destructor removes its listener there.
    engine::Engine other;
    gametest::TempStores otherStores;
    EXPECT_EQ(CooldownTimer::Instance(), nullptr);
    int otherEvents = 0;
    CooldownTimer::AddEnergyChangedListener([&otherEvents] { ++otherEvents; });
    CooldownTimer::AddEnergy(1);
    EXPECT_EQ(otherEvents, 1);
  }
  engine.MakeCurrent();
  EXPECT_EQ(CooldownTimer::Instance(), timer);
  EXPECT_EQ(events, 0);
}

TEST(CooldownTimerRestartTest, BarsComeBackWhileTheAppIsClosed) {
  engine::TempDirectory folder;
  UtcClock::Ticks now = UtcClock::Compose({2027, 1, 4, 12, 0, 0, 0}).value_or(0);
  // Starts one run of the app and returns its engine to the caller. The clock reads now by
  // reference, so time can move while no engine exists. The stores open before the component is
  // added because it reads them on creation.
  auto start = [&] {
    auto running = std::make_unique<engine::Engine>();
    UtcClock::Set([&now] { return UtcClock::FromTicks(now); });
    engine::Stores::Open(folder.Path().string());
    engine::GameObject::Create("Energy")->AddComponent<CooldownTimer>();
    return running;
  };
  {
    auto run = start();
    game::Stores::Prefs().SetInt(CooldownTimer::EnergyKey, 5);
    // The first spend leaves the full state and starts the 900 second cooldown, and the second
    // keeps that due time.
    EXPECT_TRUE(CooldownTimer::SpendEnergy());
    EXPECT_TRUE(CooldownTimer::SpendEnergy());
    EXPECT_EQ(CooldownTimer::RefreshEnergy(), 3);
    engine::Stores::Close();
    run.reset();
  }
  // Two cooldowns after the spend, the first bar is 900 seconds overdue, so two bars come back and
  // 3 becomes 5. The component's refresh on creation does this, without a call from the test.
  now += 2 * 900 * UtcClock::kTicksPerSecond;
  {
    auto run = start();
    EXPECT_EQ(game::Stores::Prefs().GetInt(CooldownTimer::EnergyKey), 5);
    engine::Stores::Close();
    run.reset();
  }
}

}  // namespace
