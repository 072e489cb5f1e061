/*
 * Plays the game through its runner to check that what the move shop sells is charged, saved and
 * then carried into a fight's damage. The suite's setup does three runs in a fixed order on one
 * data folder, because each run builds on what the last one left in the stores. The tests start no
 * run of their own: they search the kept transcripts and read the saved files, so they can run in
 * either order. Prices and levels are literals here, so a change to the shop's script or prices
 * has to be matched in the expectations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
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

using e2e::Repository;

runner::RunResult RunFrom(const std::string& data, const std::string& scene, const std::string& script,
                          const std::string& fighter = "") {
  runner::RunnerOptions o;
  o.dataDir = data;
  o.scene = scene;
  o.contentDir = Repository() + "/content";
  o.inputFile = script;
  o.seed = 1;
  o.logLevel = engine::LogLevel::Error;
  // Only the fight run names a fighter. It gets no input script that could end it, so its game
  // time is capped, while the menu runs keep the runner's default limit.
  if (!fighter.empty()) {
    o.fighter = fighter;
    o.maxGameSeconds = 5;
  }
  return runner::RunGame(o);
}

// The number after "key " in a line ("..., damage list -92.7506" -> -92.7506).
double Number(const std::string& line, const std::string& key) {
  // The search takes the key with its space, and the same key.size() + 1 characters are skipped: 5
  // for "list ". A missing key gives NaN, which fails any EXPECT_NEAR it reaches.
  const auto at = line.find(key + " ");
  return at == std::string::npos ? std::nan("") : std::stod(line.substr(at + key.size() + 1));
}

// A move's base damage in its content file.
double BaseDamage(const std::string& move) {
  std::ifstream file(Repository() + "/content/MovesPrefab/" + move + ".json");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto at = text.find("\"BaseDamage\":");
  // 13 is the length of "BaseDamage": with its two quotes and the colon; std::stod skips any
  // blanks after it. A file that can't be opened reads as empty text and so also ends in NaN.
  return at == std::string::npos ? std::nan("") : std::stod(text.substr(at + 13));
}

// A first run on a fresh folder, Gold set to 2300, the move shop played by its script, then a
// quick fight with the lightweight custom fighter; once for the suite.
class MoveShopRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = std::make_unique<engine::TempDirectory>();
    const std::string first = (data_->Path() / "first.txt").string();
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the run reads it.
    std::ofstream(first) << "clock realtime\n0 wait 10 press \"Multiplayer Question/No\"\n"
                            "0 wait 10 press \"Sync Panel/Close\"\n";
    RunFrom(Folder(), "MainMenu", first);
    {
      engine::OpenStores stores(Folder());
      // Set after the first run, which gives its own starting Gold. The amount is exact: nine Low
      // Kick upgrades cost 50 x (1 + ... + 9) = 2250 and one Body Kick upgrade 50, which leaves 0
      // for the refused press.
      engine::Stores::Prefs().SetInt("Gold", 2300);
      engine::Stores::Prefs().Save();
    }
    shop_ = std::make_unique<runner::RunResult>(
        RunFrom(Folder(), "MainMenu", Repository() + "/content/InputScripts/MoveShop.txt"));
    fight_ = std::make_unique<runner::RunResult>(RunFrom(Folder(), "MMA_GameScene", "", "My_LW_Fighter"));
  }
  static void TearDownTestSuite() {
    shop_.reset();
    fight_.reset();
    data_.reset();
  }
  static std::string Folder() { return data_->Path().string(); }

  // Static because the suite's setup runs without a test object and each test gets a fresh one.
  // The tests only read these.
  static std::unique_ptr<engine::TempDirectory> data_;
  static std::unique_ptr<runner::RunResult> shop_;
  static std::unique_ptr<runner::RunResult> fight_;
};

std::unique_ptr<engine::TempDirectory> MoveShopRunTest::data_;
std::unique_ptr<runner::RunResult> MoveShopRunTest::shop_;
std::unique_ptr<runner::RunResult> MoveShopRunTest::fight_;

TEST_F(MoveShopRunTest, TheShopBuysAStyleRaisesTwoMovesAndRefusesThePoorPress) {
  const runner::RunResult& r = *shop_;
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.scriptFailures.empty()) << e2e::All(r.scriptFailures);
  EXPECT_EQ(r.errorsLogged, 0);
  EXPECT_TRUE(r.menuReached) << "the second back press leaves";
  const std::vector<std::string> e = e2e::Events(r.transcript);
  // Find returns a position in the event list, negative on a miss, so comparing positions checks
  // the order of events as well as their presence.
  const int opened = e2e::Find(e, "Moves shows My_LW_Fighter with STANDARD, owned");
  ASSERT_GE(opened, 0);
  const int locked = e2e::Find(e, "Moves shows My_LW_Fighter with FREESTYLE, locked at 1500 Silver", opened);
  ASSERT_GT(locked, opened);
  const int bought = e2e::Find(e, "Moves: bought style FREESTYLE for 1500 Silver (Gold 2300, Silver 1000)", locked);
  ASSERT_GT(bought, locked);
  // The style is the fighter's at that press, before any upgrade.
  const int saved = e2e::Find(e, "Saved My_LW_Fighter.txt fightingStyle = \"FREESTYLE\"", locked);
  const int savedInt = e2e::Find(e, "Saved My_LW_Fighter.txt fightingStyleInt = 2", locked);
  // Searched from the start of the list, so an upgrade made before the style was saved would be
  // found here and fail the order checks.
  const int firstUpgrade = e2e::Find(e, "Moves: upgraded Low Kick to level 2 for 50 Gold");
  EXPECT_GT(saved, locked);
  EXPECT_GT(savedInt, locked);
  EXPECT_LT(saved, firstUpgrade);
  EXPECT_LT(savedInt, firstUpgrade);
  // Nine upgrades of Low Kick, 50 to 450 Gold, then the marker.
  int from = firstUpgrade;
  // Reaching a level costs 50 x (level - 1). The first pass finds the firstUpgrade line again,
  // hence GE and not GT; moving the start along keeps the levels in ascending order.
  for (int level = 2; level <= 10; ++level) {
    const int at = e2e::Find(e,
                             "Moves: upgraded Low Kick to level " + std::to_string(level) + " for " +
                                 std::to_string(50 * (level - 1)) + " Gold",
                             from);
    ASSERT_GE(at, from) << level;
    from = at;
  }
  // At level 10 the panel still names a price, 50 x 10 = 500, beside the marker.
  EXPECT_GE(e2e::Find(e, "Moves panel: Low Kick, level 10, price 500, damage ", from), from);
  EXPECT_NE(e[static_cast<std::size_t>(e2e::Find(e, "Moves panel: Low Kick, level 10", from))].find(", max"),
            std::string::npos);
  const int body = e2e::Find(e, "Moves: upgraded Body Kick to level 2 for 50 Gold (Gold 0, Silver 1000)", from);
  ASSERT_GT(body, from);
  EXPECT_GT(e2e::Find(e, "Moves: Body Kick upgrade refused, it costs 100 Gold (Gold 0, Silver 1000)", body), body);
  EXPECT_GT(e2e::Find(e, "Scene: MainMenu", body), body);

  // The fight run has ended too by now, so these values have also outlasted a later start on the
  // folder.
  engine::OpenStores stores(Folder());
  engine::SaveFileStore& saves = engine::Stores::SaveFiles();
  EXPECT_EQ(engine::Stores::Prefs().GetInt("Gold"), 0);
  EXPECT_EQ(engine::Stores::Prefs().GetInt("Silver"), 1000);
  EXPECT_EQ(saves.LoadInt("ALL_MY_MOVESMy_LW_Fighter.txt?tag=Low Kick").ValueOr(-1), 10);
  EXPECT_EQ(saves.LoadInt("ALL_MY_MOVESMy_LW_Fighter.txt?tag=Body Kick").ValueOr(-1), 2);
  EXPECT_EQ(saves.LoadString("ALL_MY_COACHESMy_LW_Fighter.txt?tag=FREESTYLE").ValueOr(""), "FREESTYLE");
  EXPECT_EQ(saves.LoadString("My_LW_Fighter.txt?tag=fightingStyle").ValueOr(""), "FREESTYLE");
  EXPECT_EQ(saves.LoadInt("My_LW_Fighter.txt?tag=fightingStyleInt").ValueOr(-1), 2);
}

TEST_F(MoveShopRunTest, TheNextFightLoadsTheBoughtLevels) {
  const runner::RunResult& f = *fight_;
  EXPECT_EQ(f.errorsLogged, 0);
  const std::vector<std::string> e = e2e::Events(f.transcript);
  // The factor is level / 6.666 + 1, logged to four places: 10 / 6.666 + 1 = 2.50015 shows as
  // 2.5002, and 2 / 6.666 + 1 = 1.30003 as 1.3000.
  const int low = e2e::Find(e, "Move: Low Kick at level 10, factor 2.5002, damage list ");
  const int bodyKick = e2e::Find(e, "Move: Body Kick at level 2, factor 1.3000, damage list ");
  const int high = e2e::Find(e, "Move: High Kick, no level factor, damage list ");
  ASSERT_GE(low, 0) << e2e::All(e);
  ASSERT_GE(bodyKick, 0);
  ASSERT_GE(high, 0);
  for (const char* move : {"Knee Strike", "Superman Punch", "Left Uppercut Super"}) {
    EXPECT_TRUE(e2e::Has(e, std::string("Move: ") + move + ", no level factor")) << move;
  }
  // The damage list holds base x multiplier x level factor: the unlevelled High Kick gives the
  // multiplier, the levelled moves carry their factor on top.
  const double multiplier = Number(e[static_cast<std::size_t>(high)], "list") / BaseDamage("High Kick");
  const double unlevelledLow = multiplier * BaseDamage("Low Kick");
  // Uses the unrounded factor; the tolerance absorbs the rounding of the logged numbers, including
  // the High Kick value behind the multiplier.
  EXPECT_NEAR(Number(e[static_cast<std::size_t>(low)], "list"), unlevelledLow * (10 / 6.666 + 1), 1e-2);
  EXPECT_NEAR(Number(e[static_cast<std::size_t>(bodyKick)], "list"),
              multiplier * BaseDamage("Body Kick") * (2 / 6.666 + 1), 1e-2);
}

}  // namespace
