#include <gtest/gtest.h>

#include <fstream>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "apps/game/GameRunner.h"
#include "engine/core/LogCapture.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/engine/stores/support/OpenStores.h"

namespace {

using e2e::Has;
using e2e::Repository;

// The demo quick fight through the runner, played once for the suite: the player walks in with
// the stick, jabs, hooks and uppercuts and uses the special buttons as they light; the computer
// steps in, circles and falls back, and both land blows. With this seed the opponent falls into a
// critical event and is knocked down in round 1, gets up at the count of 4 and is knocked out in
// round 3, without the development keys.
class QuickFightTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = std::make_unique<engine::TempDirectory>();
    runner::RunnerOptions o;
    o.dataDir = data_->Path().string();
    o.scene = "MMA_GameScene";
    o.contentDir = Repository() + "/content";
    o.inputFile = Repository() + "/content/InputScripts/QuickFight.txt";
    o.seed = 17;  // scripts/check-quick-fight-release plays the same seed
    o.logLevel = engine::LogLevel::Error;
    engine::LogCapture log;
    result_ = std::make_unique<runner::RunResult>(runner::RunGame(o));
    animatorWarnings_.clear();
    for (const engine::LogEntry& entry : log.Entries()) {
      if (entry.level == engine::LogLevel::Warning && entry.message.find("Animator") != std::string::npos) {
        animatorWarnings_.push_back(entry.message);
      }
    }
  }
  static void TearDownTestSuite() {
    result_.reset();
    data_.reset();
  }

  static std::unique_ptr<engine::TempDirectory> data_;
  static std::unique_ptr<runner::RunResult> result_;
  static std::vector<std::string> animatorWarnings_;
};

std::unique_ptr<engine::TempDirectory> QuickFightTest::data_;
std::unique_ptr<runner::RunResult> QuickFightTest::result_;
std::vector<std::string> QuickFightTest::animatorWarnings_;

}  // namespace

TEST_F(QuickFightTest, TheDemoKnocksTheOpponentDownAndOutAndTheBoardPaysTheWinner) {
  const runner::RunResult& r = *result_;
  ASSERT_EQ(r.exitCode, 0);
  ASSERT_TRUE(r.boardShown);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.errorsLogged, 0);
  EXPECT_TRUE(r.scriptFailures.empty()) << r.scriptFailures.front();
  const std::vector<std::string>& t = r.transcript;
  EXPECT_TRUE(Has(t, "Options panel closed"));
  // In order: a critical event, the knock-down and its count, the get-up, the knock-out in
  // round 3, the replay and the board.
  int next = 0;
  for (const char* event :
       {"Bell: round 1 (2:00)", "Critical event: the opponent is hurt (1)", "Knock-down: the opponent is down",
        "Count: 1", "Count: 4", "Get-up: the opponent is up at 4", "Judges after round 1: 10 to 8",
        "Bell: round 2 (2:00)", "Bell: round 3 (2:00)", "Fight over: the player wins by knock-out",
        "Replay of the knock-out", "Board: WINNER", "Board: exit buttons shown"}) {
    next = e2e::Find(t, event, next);
    ASSERT_GE(next, 0) << event << "\n" << e2e::All(t);
  }
  EXPECT_FALSE(Has(t, "Count: 5"));
  EXPECT_FALSE(Has(t, "Bell: round 4"));
  EXPECT_FALSE(Has(t, "Judges after round 3"));
  // Both fighters reach each other: strikes land on both sides.
  int landed1 = 0, thrown1 = 0, landed2 = 0, thrown2 = 0;
  for (const std::string& line : r.transcript) {
    if (const auto at = line.find("Strikes landed: "); at != std::string::npos) {
      ASSERT_EQ(
          std::sscanf(line.c_str() + at, "Strikes landed: %d of %d / %d of %d", &landed1, &thrown1, &landed2, &thrown2),
          4)
          << line;
    }
  }
  EXPECT_GT(landed1, 0);
  EXPECT_GT(landed2, 0);
  EXPECT_LE(landed1, thrown1);
  EXPECT_LE(landed2, thrown2);
  // What was saved: a quick fight pays half, by the two strengths and the blows the player landed.
  engine::OpenStores stores(data_->Path().string());
  engine::PreferenceStore& prefs = engine::Stores::Prefs();
  EXPECT_EQ(prefs.GetInt("Silver", -1), 338);
  EXPECT_EQ(prefs.GetInt("ShowCoins", -1), 338);
  EXPECT_EQ(prefs.GetInt("Experience", -1), 34);
  EXPECT_EQ(prefs.GetString("Map"), "MegaArena");
}

// The transcript as a player follows it: who fights whom, where, and at every bell the clock and
// both fighters' health and stamina.
TEST_F(QuickFightTest, TheTranscriptNamesTheFightersAndShowsEveryBell) {
  const std::vector<std::string>& t = result_->transcript;
  EXPECT_TRUE(Has(t, "Fight: Ricky Valdez (Lightweight, total 2430) against Jonah Krell (Lightweight, total 1480)"))
      << e2e::All(t);
  EXPECT_TRUE(Has(t, "Corners: Ricky Valdez in the blue corner, Jonah Krell in the red corner"));
  EXPECT_TRUE(Has(t, "Arena: MegaArena"));
  int bells = 0;
  for (const std::string& line : t) {
    const bool bell = line.find("] Bell: round ") != std::string::npos ||
                      line.find("] Bell: end of round ") != std::string::npos ||
                      line.find("] Clock stopped for the count (") != std::string::npos ||
                      line.find("] Clock restarts (") != std::string::npos;
    if (!bell) continue;
    ++bells;
    int clockMin = -1, clockSec = -1, h1 = -1, s1 = -1, h2 = -1, s2 = -1;
    const std::size_t open = line.find(" (");
    ASSERT_NE(open, std::string::npos) << line;
    ASSERT_EQ(std::sscanf(line.c_str() + open,
                          " (%d:%d): Ricky Valdez health %d%% stamina %d%%, Jonah Krell health %d%% stamina %d%%",
                          &clockMin, &clockSec, &h1, &s1, &h2, &s2),
              6)
        << line;
    for (int v : {h1, s1, h2, s2}) {
      EXPECT_GE(v, 0) << line;
      EXPECT_LE(v, 100) << line;
    }
  }
  // Round 1 rung in and out, with the knock-down's stop and restart between; round 2 rung in and
  // out; round 3 rung in and out at the knock-out.
  EXPECT_EQ(bells, 8);
  // A knock-down stops the clock for the count and no bell rings: round 1 is rung in once.
  int next = 0;
  for (const char* event : {"Bell: round 1 (2:00)", "Clock stopped for the count (", "Knock-down: the opponent is down",
                            "Get-up: the opponent is up at 4", "Clock restarts (", "Bell: end of round 1 (0:0"}) {
    next = e2e::Find(t, event, next);
    ASSERT_GE(next, 0) << event << "\n" << e2e::All(t);
  }
  EXPECT_LT(e2e::Find(t, "Bell: round 1 (", e2e::Find(t, "Bell: round 1 (") + 1), 0) << e2e::All(t);
  EXPECT_TRUE(
      Has(t, "Bell: round 1 (2:00): Ricky Valdez health 100% stamina 100%, Jonah Krell health 100% stamina 100%"));
  EXPECT_TRUE(Has(t, "Bell: end of round 1 (0:0"));
  EXPECT_TRUE(Has(t, "Bell: end of round 2 ("));
  EXPECT_TRUE(Has(t, "Bell: end of round 3 ("));
  EXPECT_FALSE(Has(t, "Computer's steps"));
}

// From the walk-in through the ending every animator the scene builds has a controller, and
// every state the fight plays by name exists.
TEST_F(QuickFightTest, TheFightToTheBoardLogsNoAnimatorWarning) {
  ASSERT_TRUE(result_->boardShown);
  EXPECT_TRUE(animatorWarnings_.empty()) << animatorWarnings_.front();
}

// The walking referee comes on at the first bell and walks his corners: each point he picks is
// one of the free points he picked from.
TEST_F(QuickFightTest, TheRefereeWalksBetweenFreePoints) {
  const std::vector<std::string>& t = result_->transcript;
  EXPECT_TRUE(Has(t, "Referee: Ref_AI walks to Path "));
  std::string bad;
  const int picks = e2e::RefereePicks(t, bad);
  EXPECT_TRUE(bad.empty()) << bad;
  EXPECT_GT(picks, 10);
}

// The mega arena's stands are built with the place and its light show plays before the bell.
TEST_F(QuickFightTest, TheMegaArenaShowsItsStandsAndItsLightShow) {
  const std::vector<std::string>& t = result_->transcript;
  EXPECT_TRUE(Has(t, "Crowd: 8 stands from 3 blocks"));
  for (int bank = 1; bank <= 4; ++bank) EXPECT_TRUE(Has(t, "Light show: bank " + std::to_string(bank) + " flashes"));
  EXPECT_TRUE(Has(t, "Light show: lasers on"));
}

// Any change of the fight's behaviour shows here: update the hash only for an intended change.
// The pin is a file: the release build's determinism check (scripts/check-quick-fight-release)
// plays the same fight and compares it with the same pin.
TEST_F(QuickFightTest, TheSeededFightsTranscriptIsPinned) {
  std::ifstream pin(Repository() + "/tests/e2e/QuickFight.hash");
  std::string pinned;
  ASSERT_TRUE(std::getline(pin, pinned)) << "tests/e2e/QuickFight.hash";
  EXPECT_EQ(result_->transcriptHash, pinned) << e2e::All(result_->transcript);
}
