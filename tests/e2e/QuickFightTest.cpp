#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "apps/game/GameRunner.h"
#include "engine/core/LogCapture.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "tests/engine/core/support/TempDirectory.h"

namespace {

std::string Repository() {
  const char* root = std::getenv("PROJECT_SOURCE_DIR");
  return root != nullptr ? root : ".";
}

bool Has(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

// The demo quick fight through the runner, played once for the suite: the player jabs and hooks
// from where the walk-in leaves the fighters. Until the movement of the fighters is built nobody
// closes the distance, so the fight goes the distance and is decided on points.
class QuickFightTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = std::make_unique<engine::TempDirectory>();
    runner::RunnerOptions o;
    o.dataDir = data_->Path().string();
    o.scene = "MMA_GameScene";
    o.contentDir = Repository() + "/content";
    o.inputFile = Repository() + "/content/InputScripts/QuickFight.txt";
    o.seed = 1;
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

TEST_F(QuickFightTest, FiveRoundsGoToThePointsDecisionAndTheBoardPaysTheWinner) {
  const runner::RunResult& r = *result_;
  ASSERT_EQ(r.exitCode, 0);
  ASSERT_TRUE(r.boardShown);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.errorsLogged, 0);
  EXPECT_TRUE(r.scriptFailures.empty()) << r.scriptFailures.front();
  EXPECT_TRUE(Has(r.transcript, "Options panel closed"));
  for (int round = 1; round <= 5; ++round) EXPECT_TRUE(Has(r.transcript, "Bell: round " + std::to_string(round)));
  EXPECT_TRUE(Has(r.transcript, "Judges after round 4: 40 to 36"));
  EXPECT_TRUE(Has(r.transcript, "Fight over: the player wins on points"));
  EXPECT_FALSE(Has(r.transcript, "Replay"));  // a decision shows no replay
  EXPECT_TRUE(Has(r.transcript, "Board: WINNER"));
  EXPECT_TRUE(Has(r.transcript, "Board: exit buttons shown"));
  // What was saved: a quick fight pays half, the player's strength against the opponent's.
  engine::Stores::Open(data_->Path().string());
  engine::PreferenceStore& prefs = engine::Stores::Prefs();
  EXPECT_EQ(prefs.GetInt("Silver", -1), 103);
  EXPECT_EQ(prefs.GetInt("ShowCoins", -1), 103);
  EXPECT_EQ(prefs.GetInt("Experience", -1), 10);
  EXPECT_EQ(prefs.GetString("Map"), "MegaArena");
  engine::Stores::Close();
}

// From the walk-in through the ending every animator the scene builds has a controller, and
// every state the fight plays by name exists.
TEST_F(QuickFightTest, TheFightToTheBoardLogsNoAnimatorWarning) {
  ASSERT_TRUE(result_->boardShown);
  EXPECT_TRUE(animatorWarnings_.empty()) << animatorWarnings_.front();
}

// Any change of the fight's behaviour shows here: update the hash only for an intended change.
TEST_F(QuickFightTest, TheSeededFightsTranscriptIsPinned) {
  EXPECT_EQ(result_->transcriptHash, "c9ffd5f44219060a") << [&] {
    std::string all;
    for (const std::string& line : result_->transcript) all += line + "\n";
    return all;
  }();
}
