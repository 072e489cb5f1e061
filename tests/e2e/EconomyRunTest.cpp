/*
 * Plays levels, daily rewards, missions and the two shops through the game runner, and checks both
 * what the transcript says and what the wallet and save files hold afterwards. Each test has its
 * own data folder and makes several short runs on it, so progress passes from run to run only
 * through the saved stores. Between runs the helpers open those stores, read or change them and
 * close them again. The start time is given to each run, which lets the daily rewards be tested
 * across days without waiting.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "apps/game/GameRunner.h"
#include "engine/core/Log.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/engine/stores/support/OpenStores.h"

namespace {

using e2e::Has;
using e2e::Repository;

constexpr std::int64_t kDay = 86'400;
// Starting at noon, a whole number of days added moves the date and keeps the hour.
constexpr std::int64_t kD = 1799064000;  // 2027-01-04 12:00 UTC

// The economy played through the runner on one fresh data folder; the stores are seeded
// between runs as a player's earlier sessions would have left them.
class EconomyRunTest : public ::testing::Test {
 protected:
  // Each call overwrites input.txt with the clock line and the given script, then plays it to the
  // end. Runs share one start time unless a test passes another, so the calendar stands still
  // where it isn't the subject.
  runner::RunResult Run(const std::string& scene, const std::string& script, std::int64_t startUtc = kD) {
    const std::string file = (data_.Path() / "input.txt").string();
    std::ofstream(file) << "clock realtime\n" << script;
    runner::RunnerOptions o;
    o.dataDir = data_.Path().string();
    o.scene = scene;
    o.contentDir = Repository() + "/content";
    o.inputFile = file;
    o.seed = 1;
    o.startUtc = startUtc;
    o.logLevel = engine::LogLevel::Error;
    return runner::RunGame(o);
  }
  // Opens the run's stores for a look or a change between runs.
  void WithStores(const std::function<void(engine::PreferenceStore&, engine::SaveFileStore&)>& use) {
    // The stores close when this returns, so the callback must not keep the references it is
    // given.
    engine::OpenStores stores(data_.Path().string());
    use(engine::Stores::Prefs(), engine::Stores::SaveFiles());
  }
  // Opens the stores anew on each call, so the value is the one the last run saved.
  std::int32_t Pref(const char* key) {
    std::int32_t value = 0;
    WithStores([&](engine::PreferenceStore& prefs, engine::SaveFileStore&) { value = prefs.GetInt(key); });
    return value;
  }
  static std::string Failures(const runner::RunResult& r) { return e2e::All(r.scriptFailures); }
  static bool Failed(const runner::RunResult& r, const std::string& what) { return Has(r.scriptFailures, what); }
  // The first menu visit: the first-launch questions answered.
  void FirstVisit() {
    const runner::RunResult r = Run("MainMenu",
                                    "0.3 press \"Multiplayer Question/No\"\n"
                                    "0.4 press \"Sync Panel/Close\"\n");
    ASSERT_TRUE(r.scriptFailures.empty()) << Failures(r);
  }

  engine::TempDirectory data_;
};

TEST_F(EconomyRunTest, ExperienceRaisesTheLevelPaysItsRewardOnceAndOpensTheLockedEntry) {
  // The first two runs use the same presses, so the different outcome comes from the level alone.
  const std::string pressBrawl =
      "0.5 press \"Main Menu/Play\"\n"
      "2.0 press \"Main Menu/Quick Brawl\"\n";
  runner::RunResult first = Run("MainMenu",
                                "0.3 press \"Multiplayer Question/No\"\n"
                                "0.4 press \"Sync Panel/Close\"\n" +
                                    pressBrawl);
  EXPECT_TRUE(Has(first.transcript, "Level: 1 (1/500)"));
  EXPECT_TRUE(Has(first.transcript, "Locked: Level Lock until level 2"));
  // Here a script failure is the expected result: the locked button can't be pressed.
  EXPECT_TRUE(Failed(first, "cannot press 'Main Menu/Quick Brawl'")) << Failures(first);
  EXPECT_TRUE(first.menuReached) << "the locked entry led nowhere";
  const std::int32_t gold = Pref("Gold");

  // Level 1 needs 500, so 700 reaches level 2 with 200 left over towards the next 600.
  WithStores([](engine::PreferenceStore& prefs, engine::SaveFileStore&) { prefs.SetInt("Experience", 700); });
  // The level-up panel is closed at 0.3, before the menu presses that start at 0.5.
  runner::RunResult second = Run("MainMenu", "0.3 press \"Level Up/Close\"\n" + pressBrawl);
  EXPECT_TRUE(Has(second.transcript, "Level up: 2 (200/600)"));
  EXPECT_TRUE(Has(second.transcript, "Level reward: 100 Gold"));
  EXPECT_TRUE(second.scriptFailures.empty()) << Failures(second);
  EXPECT_FALSE(second.menuReached) << "the quick brawl opened its selection";
  EXPECT_TRUE(Has(second.transcript, "Scene: CharacterScene"));
  EXPECT_EQ(Pref("Gold"), gold + 100);
  EXPECT_EQ(Pref("Experience_Level"), 2);
  EXPECT_EQ(Pref("Experience_NextLevelXP"), 600);

  // A later visit pays nothing more.
  runner::RunResult third = Run("MainMenu", "0.3 press \"Main Menu/Play\"\n");
  EXPECT_TRUE(Has(third.transcript, "Level: 2 (200/600)"));
  EXPECT_FALSE(Has(third.transcript, "Level reward"));
  EXPECT_EQ(Pref("Gold"), gold + 100);
}

TEST_F(EconomyRunTest, DailyRunsClaimOnConsecutiveDaysAndStartAgainAfterAGap) {
  FirstVisit();
  // Left open on purpose: the loop adds the day's number, the closing quote and the line end.
  const std::string claim = "0.5 press \"Main Menu/Daily Reward\"\n1.0 press \"Daily Panel/Day ";
  struct Day {
    // Whole days after kD.
    std::int64_t offset;
    int button;  // the day claimed
    std::int32_t paid;
    bool claimable;
  };
  // On D+0 there is nothing to claim yet. D+1 pays day 1 and D+2 pays day 2. D+3 is skipped, so on
  // D+4 the run starts again and the button for day 3 can't be claimed.
  const Day days[] = {{0, 1, 0, false}, {1, 1, 50, true}, {2, 2, 100, true}, {4, 3, 0, false}};
  for (const Day& d : days) {
    const std::int32_t before = Pref("Gold");
    const runner::RunResult r = Run("MainMenu", claim + std::to_string(d.button) + "\"\n", kD + d.offset * kDay);
    // Compares the change over this run, since the wallet carries over from the days before.
    EXPECT_EQ(Pref("Gold") - before, d.paid) << "day D+" << d.offset;
    // A button that can't be claimed makes its press fail, so the script is free of failures
    // exactly on the claimable days.
    EXPECT_EQ(r.scriptFailures.empty(), d.claimable) << "day D+" << d.offset << "\n" << Failures(r);
    if (d.claimable) {
      EXPECT_TRUE(Has(r.transcript, "Daily reward: day " + std::to_string(d.button) + " claimed, " +
                                        std::to_string(d.paid) + " Gold"))
          << e2e::All(r.transcript);
    } else {
      EXPECT_TRUE(Has(r.transcript, "Daily reward: nothing to claim today"));
    }
    if (d.offset == 4) {
      EXPECT_TRUE(Has(r.transcript, "Daily reward: a new run starts"));
    }
  }
  WithStores([](engine::PreferenceStore&, engine::SaveFileStore& saves) {
    // The new run on D+4 put the count back to 0 and took that day, 4 January plus 4, as its
    // starting date.
    EXPECT_EQ(saves.LoadInt("DailyRewardFile2.txt?tag=ClaimedRewardsCount").Value(), 0);
    EXPECT_EQ(saves.LoadString("DailyRewardFile2.txt?tag=Last_ClaimedRewardDateTimeString").Value(),
              "1/8/2027 12:00:00 PM");
  });
}

TEST_F(EconomyRunTest, TheMissionsScreenShowsTheNextQuickFightMissionAndItsProgress) {
  // Two of the eight quick fight missions are marked done, so the third is shown with 2/8, which
  // is 25 %.
  WithStores([](engine::PreferenceStore&, engine::SaveFileStore& saves) {
    saves.Save("MissionName.txt?tag=QF01_KnockOut", 1);
    saves.Save("MissionName.txt?tag=QF02_OnPoints", 1);
  });
  const runner::RunResult r = Run("Missions", "0.5 press \"Missions/Back\"\n");
  EXPECT_TRUE(Has(r.transcript, "Mission row: Quick Fight: Win a quick fight by submission 2/8 25 %"))
      << e2e::All(r.transcript);
  EXPECT_TRUE(Has(r.transcript, "Mission row: Tournament:"));
  EXPECT_TRUE(r.scriptFailures.empty()) << Failures(r);
  EXPECT_TRUE(r.menuReached) << "Back leads to the menu";
  // The test never sets this count, so the 2 comes from the screen's own tally of the finished
  // missions.
  EXPECT_EQ(Pref("QuickFightsDone"), 2);
}

TEST_F(EconomyRunTest, TheGoldShopRefusesAPurchaseBeyondTheWallet) {
  FirstVisit();
  // Both amounts are read after the first visit, so anything it paid doesn't disturb the
  // comparison.
  const std::int32_t gold = Pref("Gold");
  const std::int32_t points = Pref("AbillityPoints");
  const runner::RunResult r = Run("GoldShop",
                                  "0.5 press \"Ability Points/Right\"\n"
                                  "0.8 press \"Ability Points/Buy\"\n");
  // The Buy press itself succeeds; it is the store that turns the purchase down, leaving gold and
  // points as they were.
  EXPECT_TRUE(r.scriptFailures.empty()) << Failures(r);
  EXPECT_TRUE(Has(r.transcript, "Store refused: AbillityPoints X100 for 900 Gold"));
  EXPECT_EQ(Pref("Gold"), gold);
  EXPECT_EQ(Pref("AbillityPoints"), points);
}

TEST_F(EconomyRunTest, TheStoreSellsTomasArdeniAtATenthAndTheSelectionOffersHim) {
  FirstVisit();
  // 3000 less the price of 2500 leaves the 500 checked below.
  WithStores([](engine::PreferenceStore& prefs, engine::SaveFileStore&) { prefs.SetInt("Gold", 3000); });
  // The 37 fighters on sale come in roster order: TomasArdeni is eight to the left of the first.
  std::string script;
  // The presses fall at 0.50, 0.55 and so on up to 0.85, all before the purchase at 1.0. Going
  // left from the first of 37 wraps round to the thirtieth.
  for (int i = 0; i < 8; ++i)
    script += engine::Log::Format("{0:F2} press \"Fighter Store/Fighter Left\"\n", 0.5 + 0.05 * i);
  script += "1.0 press \"Fighter Store/Buy Fighter\"\n";
  const runner::RunResult r = Run("Store", script);
  EXPECT_TRUE(r.scriptFailures.empty()) << Failures(r);
  EXPECT_TRUE(Has(r.transcript, "Fighter store bought: TomasArdeni for 2500 Gold")) << e2e::All(r.transcript);
  EXPECT_EQ(Pref("Gold"), 500);
  WithStores([](engine::PreferenceStore& prefs, engine::SaveFileStore& saves) {
    // An owned fighter is stored under his own name as both tag and value, and buying him also
    // makes him the current player.
    EXPECT_EQ(saves.LoadString("ALL_MY_FIGHTERS.txt?tag=TomasArdeni").ValueOr(""), "TomasArdeni");
    EXPECT_EQ(prefs.GetString("Player1"), "TomasArdeni");
    float total = 0.0f;
    for (const char* stat : {"Health", "Power", "Speed", "Stamina", "Defense"}) {
      // A missing stat counts as 0, which would pull the sum well outside the tolerance of 0.5.
      total += saves.LoadFloat(std::string("TomasArdeni.txt?tag=") + stat).ValueOr(0.0f);
    }
    EXPECT_NEAR(total, 213.0f, 0.5f) << "a tenth of the roster's strength";
  });
  // No presses are needed: the selection announces its fighter by itself, and its total must agree
  // with the sum of the saved stats.
  const runner::RunResult selection = Run("CharacterScene", "");
  EXPECT_TRUE(Has(selection.transcript, "Selection: fighter Tomas Ardeni (TomasArdeni), total 213"))
      << e2e::All(selection.transcript);
}

}  // namespace
