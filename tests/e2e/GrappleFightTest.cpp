#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "apps/game/GameRunner.h"
#include "engine/core/Log.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/engine/stores/support/OpenStores.h"

namespace {

using e2e::All;
using e2e::Find;
using e2e::Repository;

// A quick fight through the runner in which the player grapples: the script walks the player
// in, strikes, uses the super punch button as it lights, clinches from the lit clinch button,
// takes the takedowns the game offers (mashing too slowly for the first, fast enough for the
// second), strikes on the ground, uses the elbow, hammer and submission buttons and mashes the
// submission through. The computer plays its own code: it steps and strikes.
class GrappleFightTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = std::make_unique<engine::TempDirectory>();
    runner::RunnerOptions o;
    o.dataDir = data_->Path().string();
    o.scene = "MMA_GameScene";
    o.contentDir = Repository() + "/content";
    o.inputFile = Repository() + "/content/InputScripts/GrappleFight.txt";
    o.seed = kSeed;
    o.fighter = "OrenHale";
    o.opponent = "KenjiMorrow";
    o.logLevel = engine::LogLevel::Error;
    // The computer's step counts are diagnostics: they go to the debug log, not the transcript.
    debug_ = std::make_unique<std::vector<std::string>>();
    const int listener = engine::Log::AddListener([](const engine::LogEntry& entry) {
      if (entry.level == engine::LogLevel::Debug) debug_->push_back(entry.message);
    });
    result_ = std::make_unique<runner::RunResult>(runner::RunGame(o));
    engine::Log::RemoveListener(listener);
  }
  static void TearDownTestSuite() {
    result_.reset();
    debug_.reset();
    data_.reset();
  }

  static constexpr std::uint32_t kSeed = 2;
  static std::unique_ptr<engine::TempDirectory> data_;
  static std::unique_ptr<runner::RunResult> result_;
  static std::unique_ptr<std::vector<std::string>> debug_;
};

std::unique_ptr<engine::TempDirectory> GrappleFightTest::data_;
std::unique_ptr<runner::RunResult> GrappleFightTest::result_;
std::unique_ptr<std::vector<std::string>> GrappleFightTest::debug_;

}  // namespace

TEST_F(GrappleFightTest, TheFightEndsBySubmissionOnTheGroundAndTheBoardFollows) {
  const runner::RunResult& r = *result_;
  const std::vector<std::string>& t = r.transcript;
  ASSERT_EQ(r.exitCode, 0);
  ASSERT_TRUE(r.boardShown) << All(t);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.errorsLogged, 0);
  EXPECT_TRUE(r.scriptFailures.empty()) << r.scriptFailures.front();
  const int finish = Find(t, "Ground finish: the opponent submits");
  ASSERT_GE(finish, 0) << All(t);
  EXPECT_GT(Find(t, "Verdict: the player wins", finish), finish);
  EXPECT_GT(Find(t, "Results board shown", finish), finish);
  EXPECT_GE(Find(t, "Board: WINNER"), 0);
  EXPECT_GE(Find(t, "Board: exit buttons shown"), 0);
  // What was saved: the board's Silver reward.
  const int reward = Find(t, "Reward: ");
  ASSERT_GE(reward, 0);
  int silver = 0;
  const std::string& line = t[static_cast<std::size_t>(reward)];
  ASSERT_EQ(std::sscanf(line.c_str() + line.find("Reward: "), "Reward: %d Silver", &silver), 1) << line;
  EXPECT_GT(silver, 0);
  engine::OpenStores stores(data_->Path().string());
  EXPECT_EQ(engine::Stores::Prefs().GetInt("Silver", -1), silver);
}

TEST_F(GrappleFightTest, TheSuperPunchButtonLightsAndIsUsed) {
  const std::vector<std::string>& t = result_->transcript;
  const int lit = Find(t, "Special button 1 lit: super punch");
  ASSERT_GE(lit, 0) << All(t);
  EXPECT_GT(Find(t, "Special button 1 used: super punch", lit), lit) << All(t);
}

// The computer's own clinch check is covered by the AICombat tests: here the player clinches.
TEST_F(GrappleFightTest, ThePlayerClinchesFromTheLitButton) {
  const std::vector<std::string>& t = result_->transcript;
  const int lit = Find(t, "Clinch button lit");
  ASSERT_GE(lit, 0) << All(t);
  EXPECT_GT(Find(t, "Grapple: the player starts a clinch", lit), lit) << All(t);
}

TEST_F(GrappleFightTest, OneTakedownIsRefusedAndOneLands) {
  const std::vector<std::string>& t = result_->transcript;
  const int refused = Find(t, "Mash: the player's takedown is refused");
  ASSERT_GE(refused, 0) << All(t);
  const int through = Find(t, "Mash: the player's takedown goes through");
  ASSERT_GE(through, 0) << All(t);
  EXPECT_GT(Find(t, "Landing: the player is on top", through), through) << All(t);
}

TEST_F(GrappleFightTest, OnTheGroundThePlayerStrikesAndUsesEveryGroundButton) {
  const std::vector<std::string>& t = result_->transcript;
  EXPECT_GE(Find(t, "Ground: the opponent takes a ground blow"), 0) << All(t);
  for (const char* button : {"elbow", "hammer", "submission"}) {
    const int lit = Find(t, std::string("Ground button lit: ") + button);
    EXPECT_GE(lit, 0) << button << "\n" << All(t);
    EXPECT_GT(Find(t, std::string("Ground button used: ") + button, lit), lit) << button;
  }
}

TEST_F(GrappleFightTest, EveryRoundLogsTheComputersSteps) {
  const std::vector<std::string>& t = result_->transcript;
  int rounds = 0;
  for (int at = Find(t, "Bell: round "); at >= 0; at = Find(t, "Bell: round ", at + 1)) ++rounds;
  EXPECT_GE(rounds, 1);
  EXPECT_FALSE(e2e::Has(t, "Computer's steps")) << All(t);
  for (int round = 1; round <= rounds; ++round) {
    const std::string prefix = "Computer's steps in round " + std::to_string(round) + ": ";
    const int line = Find(*debug_, prefix);
    ASSERT_GE(line, 0) << "round " << round;
    EXPECT_GT(std::stoi((*debug_)[static_cast<std::size_t>(line)].substr(prefix.size())), 0) << prefix;
  }
}
