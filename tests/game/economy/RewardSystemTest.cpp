/*
 * Checks the daily reward run under a clock that the tests control. A test sets the day or writes
 * a run into the save file, opens the panel, and then reads the buttons, the Gold and the stored
 * entries. Opening is what evaluates the stored run: it continues it, starts it again or creates
 * it. The clock counts in UTC while days and stored texts are local, two hours ahead, so a claim
 * depends on the local calendar day.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/BuildInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/UtcClock.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/RewardSystem.h"
#include "game/economy/Unboxing.h"
#include "game/scenes/GlobalPointsBar.h"
#include "game/scenes/MenuDailyPanel.h"
#include "game/scenes/SceneUi.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

using engine::UtcClock;
using game::RewardSystem;

constexpr const char* kCount = "DailyRewardFile2.txt?tag=ClaimedRewardsCount";
constexpr const char* kLast = "DailyRewardFile2.txt?tag=Last_ClaimedRewardDateTimeString";
// Holds "Created" once a run exists. Tests that write their own run save it as well, so that the
// panel takes the count and date from the file instead of creating a new run.
constexpr const char* kMarker = "DailyRewardFile2.txt?tag=RewardSystem";

class RewardSystemTest : public gametest::EconomyTest {
 protected:
  RewardSystemTest() {
    // The function reads the member at each call, so changing it moves the clock without
    // installing a new one.
    UtcClock::Set([this] { return UtcClock::FromTicks(now); });
    UtcClock::SetLocalOffset(std::chrono::hours(2));
    SetDay(0);
  }
  // Day D + offset, late in the evening local time (the local day is what counts).
  void SetDay(int offset) {
    // 21:30 UTC plus the two hours is 23:30 on 4 January, so an offset of 1 gives 23:30 on 5
    // January. Half an hour before midnight, an error in the local offset would soon land on
    // another day.
    now = *UtcClock::AddDays(*UtcClock::Compose({2027, 1, 4, 21, 30, 0, 0}), offset);  // 23:30 local
  }
  // The menu's daily panel, as the main menu builds it, opened.
  RewardSystem* Open() {
    // The former panel is removed and a frame stepped before a new one is built. What the new
    // panel shows of an earlier claim has therefore come through the stores, as after a restart of
    // the menu.
    if (canvas != nullptr) engine::GameObject::Destroy(canvas);
    StepFrame();
    canvas = game::SceneUi::Canvas();
    game::GlobalPointsBar::Build(canvas);
    engine::GameObject* menu = game::SceneUi::Panel("Main Menu", canvas, {0, 0}, {1280, 720});
    RewardSystem* daily = game::MenuDailyPanel::Build(canvas, menu);
    StepFrame();
    menu->GetTransform().Find("Daily Reward")->GetGameObject().GetComponent<engine::Button>()->Press();
    return daily;
  }
  // Days are indexes from 0, so day 4 is the fifth reward. The index must be within the panel's
  // buttons, because nothing is checked here.
  static bool Claimable(RewardSystem* daily, int day) {
    return daily->Claim_RewardButtons[static_cast<std::size_t>(day)]->IsInteractable();
  }
  static std::string ButtonText(RewardSystem* daily, int day) {
    return daily->Claim_RewardButtons[static_cast<std::size_t>(day)]
        ->GetGameObject()
        .GetComponentInChildren<engine::Text>()
        ->GetText();
  }
  static std::int32_t Pref(const char* key) { return engine::Stores::Prefs().GetInt(key); }
  static std::int32_t StoredCount() { return engine::Stores::SaveFiles().LoadInt(kCount).Value(); }

  UtcClock::Ticks now = 0;
  engine::GameObject* canvas = nullptr;
};

// Creating the run stores today as the last claim date, so the first reward opens tomorrow. From
// then on each day is claimed in turn, and the panel is opened again on the same day to show that
// one day yields one reward.
TEST_F(RewardSystemTest, AFreshRunStartsTodayAndTheNextDaysPayFiftyToTwoHundred) {
  RewardSystem* daily = Open();
  for (int day = 0; day < RewardSystem::BoxDay + 1; ++day) EXPECT_FALSE(Claimable(daily, day)) << "day D";
  EXPECT_FALSE(daily->ShowBannerGO->ActiveSelf());
  EXPECT_EQ(engine::Stores::SaveFiles().LoadString(kMarker).Value(), "Created");
  EXPECT_EQ(StoredCount(), 0);
  EXPECT_EQ(engine::Stores::SaveFiles().LoadString(kLast).Value(), "1/4/2027 11:30:00 PM");

  std::int32_t gold = 0;
  for (int day = 0; day < 4; ++day) {
    // Reward 0 belongs to the day after the start, hence the + 1. The payments are 50, 100, 150
    // and 200, which makes the 500 checked at the end.
    SetDay(day + 1);
    daily = Open();
    ASSERT_TRUE(Claimable(daily, day)) << day;
    EXPECT_TRUE(daily->ShowBannerGO->ActiveSelf());
    EXPECT_EQ(Claimable(daily, day + 1), false);
    daily->ClaimReward(day);
    gold += 50 * (day + 1);
    EXPECT_EQ(Pref("Gold"), gold) << day;
    EXPECT_EQ(ButtonText(daily, day), "Claimed");
    EXPECT_FALSE(Claimable(daily, day));
    EXPECT_EQ(StoredCount(), day + 1);
    // A second store opened on the same path sees what is in the file, not the values the running
    // store holds in memory.
    EXPECT_EQ(engine::PreferenceStore(engine::Stores::Prefs().Path()).GetInt("Gold"), gold)
        << "the Gold is on disk with the claim";
    StepSeconds(1.0f);
    EXPECT_FALSE(daily->ShowBannerGO->ActiveSelf());
    // The same day again: nothing more.
    daily = Open();
    EXPECT_FALSE(Claimable(daily, day + 1));
    EXPECT_EQ(ButtonText(daily, day), "Claimed");
  }
  EXPECT_EQ(gold, 500);
}

TEST_F(RewardSystemTest, TheFifthDayPaysTheBoxAtTheClaimAndShowsItLater) {
  // Four rewards taken, the last one yesterday: the panel must continue with index 4, the box.
  ASSERT_TRUE(engine::Stores::SaveFiles().Save(kMarker, "Created").Ok());
  ASSERT_TRUE(engine::Stores::SaveFiles().Save(kCount, 4).Ok());
  ASSERT_TRUE(engine::Stores::SaveFiles().Save(kLast, "1/3/2027 9:00:00 AM").Ok());
  RewardSystem* daily = Open();
  ASSERT_TRUE(Claimable(daily, 4));
  // The generator is set to the same state twice, so the claim draws the amounts already held in
  // expected. Without the second call it would continue the sequence and draw others.
  engine::Random::InitState(99);
  const game::Unboxing::Amounts expected = game::Unboxing::DrawRandomAmounts();
  engine::Random::InitState(99);
  daily->ClaimReward(4);
  EXPECT_EQ(Pref("Gold"), expected.gold);
  EXPECT_EQ(Pref("AbillityPoints"), expected.abillityPoints);
  EXPECT_EQ(Pref("Boosts"), expected.boosts);
  EXPECT_GE(expected.gold, 200);
  EXPECT_LE(expected.gold, 395);
  auto* box = daily->UnboxingGO->GetComponent<game::Unboxing>();
  // The box appears 0.75 s after the claim: 0.7 s is too early, and another 0.1 s brings the total
  // to 0.8 s. The amounts were already paid before this wait.
  StepSeconds(0.7f);
  EXPECT_FALSE(box->GetGameObject().ActiveSelf()) << "not before 0.75 s";
  StepSeconds(0.1f);
  ASSERT_TRUE(box->GetGameObject().ActiveSelf());
  StepFrame();
  EXPECT_EQ(box->Shown(), expected);
  EXPECT_EQ(box->Text_2->GetComponent<engine::Text>()->GetText(), std::to_string(expected.gold));
  StepSeconds(2.0f);
  // Collecting only closes the box. The balances must still equal a single draw.
  box->CollectItems();
  EXPECT_EQ(Pref("Gold"), expected.gold) << "paid once";
  EXPECT_EQ(Pref("Boosts"), expected.boosts);
  EXPECT_FALSE(box->GetGameObject().ActiveSelf());
}

TEST_F(RewardSystemTest, AMissedDayOrAClaimPastTheLastDayStartsAgain) {
  struct Case {
    const char* what;
    std::int32_t count;
    const char* last;  // stored last claim, local time
  };
  // Today is 4 January, so only a claim on 3 January would keep the run going. The third text
  // names today, but in a form that cannot be read, and is treated like a missing date.
  const Case cases[] = {
      {"two days after", 2, "1/2/2027 8:00:00 PM"},
      {"a week after", 3, "12/28/2026 8:00:00 PM"},
      {"a text no pattern reads", 2, "04.01.2027 20:00"},
      {"empty text", 1, ""},
  };
  for (const Case& c : cases) {
    auto& saves = engine::Stores::SaveFiles();
    ASSERT_TRUE(saves.Save(kMarker, "Created").Ok());
    ASSERT_TRUE(saves.Save(kCount, c.count).Ok());
    ASSERT_TRUE(saves.Save(kLast, c.last).Ok());
    RewardSystem* daily = Open();
    EXPECT_EQ(daily->ClaimedRewardsCount, 0) << c.what;
    EXPECT_EQ(StoredCount(), 0) << c.what;
    // The restart also stores the present moment as the last claim, which is why the first reward
    // is closed until tomorrow.
    EXPECT_EQ(saves.LoadString(kLast).Value(), "1/4/2027 11:30:00 PM") << c.what;
    EXPECT_FALSE(Claimable(daily, 0)) << c.what;
  }
  // Past the last day: the count stands at the run's length; a claim pays nothing and restarts.
  auto& saves = engine::Stores::SaveFiles();
  ASSERT_TRUE(saves.Save(kCount, 5).Ok());
  ASSERT_TRUE(saves.Save(kLast, "1/3/2027 8:00:00 PM").Ok());
  RewardSystem* daily = Open();
  EXPECT_FALSE(Claimable(daily, 4));
  // Called directly because the button is disabled. The last claim was yesterday, so the date
  // would permit a reward; the count of 5, one past the last index 4, is what prevents it.
  daily->ClaimReward(4);
  EXPECT_EQ(Pref("Gold"), 0);
  EXPECT_EQ(StoredCount(), 0);
  EXPECT_EQ(ButtonText(daily, 4), "") << "the restart's redraw clears the pressed button";
}

TEST_F(RewardSystemTest, ARestartContinuesTheRunFromItsFileReadWithAnyPattern) {
  struct Case {
    const char* last;
    bool claimable;
  };
  // Numeric dates are read month first: 1/3 is 3 January. Only the day matters, not 24 hours:
  // 23:59:59 on 3 January is less than a day before 23:30 on the 4th and still permits a claim,
  // while midnight at the start of the 4th does not.
  const Case cases[] = {
      {"1/3/2027 9:15:00 AM", true},           {"01/03/2027 09:15:00", true},  {"1/3/2027 9:15", true},
      {"Sun, 03 Jan 2027 09:15:00 GMT", true}, {"03 Jan 2027 23:59:59", true}, {"1/4/2027 0:00:00 AM", false},
  };
  for (const Case& c : cases) {
    auto& saves = engine::Stores::SaveFiles();
    ASSERT_TRUE(saves.Save(kMarker, "Created").Ok());
    ASSERT_TRUE(saves.Save(kCount, 2).Ok());
    ASSERT_TRUE(saves.Save(kLast, c.last).Ok());
    RewardSystem* daily = Open();
    EXPECT_EQ(daily->ClaimedRewardsCount, 2) << c.last;
    EXPECT_EQ(Claimable(daily, 2), c.claimable) << c.last;
    // A count of 2 means that indexes 0 and 1 are taken, so index 1 reads "Claimed" and index 2 is
    // next.
    EXPECT_EQ(ButtonText(daily, 1), "Claimed");
  }
}

TEST_F(RewardSystemTest, AStoredCountOutsideTheRunIsAFreshRun) {
  auto& saves = engine::Stores::SaveFiles();
  ASSERT_TRUE(saves.Save(kMarker, "Created").Ok());
  ASSERT_TRUE(saves.Save(kCount, -3).Ok());
  // A claim made yesterday would continue a valid run, so the reset comes from the negative count
  // alone.
  ASSERT_TRUE(saves.Save(kLast, "1/3/2027 9:15:00 AM").Ok());
  RewardSystem* daily = Open();
  EXPECT_EQ(daily->ClaimedRewardsCount, 0);
  EXPECT_EQ(StoredCount(), 0);
}

TEST_F(RewardSystemTest, AddOneDayMovesToTheNextMidnightInDevelopmentBuildsOnly) {
  RewardSystem* daily = Open();  // run starts today
  const UtcClock::Ticks today = daily->ActiveDateTime;
  engine::BuildInfo::SetDevelopmentBuild(false);
  daily->AddOneDay();
  EXPECT_EQ(daily->ActiveDateTime, today);
  EXPECT_FALSE(Claimable(daily, 0));
  engine::BuildInfo::SetDevelopmentBuild(true);
  daily->AddOneDay();
  // The date goes from the late evening of 4 January to 00:00 on the 5th, not forward by 24 hours.
  // That is enough to open the first reward, since the run began on the 4th.
  EXPECT_EQ(daily->ActiveDateTime, *UtcClock::Compose({2027, 1, 5, 0, 0, 0, 0}));
  EXPECT_TRUE(Claimable(daily, 0));
}

}  // namespace
