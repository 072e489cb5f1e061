#include <gtest/gtest.h>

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

// The tutorial through the runner, as a player takes it: steps with the joystick, punches by
// taps and swipes, the two special buttons, blocks and a dodge against the computer, the clinch,
// the knee clinch, the takedown with its hints, the ground buttons and the submission, the
// computer's takedown of the bottom lesson, the punches from underneath that light the ground
// clinch and the escape mash, the rage, the critical knock-down, the boost and coin panels and the
// exit. The tasks are marked by the fight code's and the relay's reports. A second run on the same
// folder pays nothing.
class TutorialRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = std::make_unique<engine::TempDirectory>();
    runner::RunnerOptions o;
    o.dataDir = data_->Path().string();
    o.scene = "Tutorial";
    o.contentDir = Repository() + "/content";
    o.inputFile = Repository() + "/content/InputScripts/Tutorial.txt";
    o.seed = 3;
    o.logLevel = engine::LogLevel::Error;
    result_ = std::make_unique<runner::RunResult>(runner::RunGame(o));
    {
      engine::OpenStores stores(o.dataDir);
      firstSilver_ = engine::Stores::Prefs().GetInt("Silver");
      firstCompleted_ = engine::Stores::Prefs().GetInt("CompletedTutorial");
      firstVisited_ = engine::Stores::Prefs().GetInt("TutorialVisited");
    }
    second_ = std::make_unique<runner::RunResult>(runner::RunGame(o));
  }
  static void TearDownTestSuite() {
    result_.reset();
    second_.reset();
    data_.reset();
  }

  static std::unique_ptr<engine::TempDirectory> data_;
  static std::unique_ptr<runner::RunResult> result_;
  static std::unique_ptr<runner::RunResult> second_;
  static int firstSilver_;
  static int firstCompleted_;
  static int firstVisited_;
};

std::unique_ptr<engine::TempDirectory> TutorialRunTest::data_;
std::unique_ptr<runner::RunResult> TutorialRunTest::result_;
std::unique_ptr<runner::RunResult> TutorialRunTest::second_;
int TutorialRunTest::firstSilver_ = -1;
int TutorialRunTest::firstCompleted_ = -1;
int TutorialRunTest::firstVisited_ = -1;

}  // namespace

TEST_F(TutorialRunTest, BothRunsPlayOutWithoutAnError) {
  for (const runner::RunResult* r : {result_.get(), second_.get()}) {
    EXPECT_EQ(r->exitCode, 0);
    EXPECT_FALSE(r->timedOut);
    EXPECT_EQ(r->errorsLogged, 0);
    EXPECT_TRUE(r->scriptFailures.empty()) << r->scriptFailures.front();
    EXPECT_FALSE(r->boardShown) << "the tutorial has no results board";
  }
}

// Each stage starts in order with the state it switches, and ends after its tasks.
TEST_F(TutorialRunTest, TheStagesComeInOrderWithTheirSwitchedState) {
  const std::vector<std::string>& t = result_->transcript;
  struct Stage {
    const char* entry;
    const char* end;
  };
  const Stage stages[] = {
      {"stage small steps: touch on, tutorial on, punches off, steps small; joystick shown; opponent AI off",
       "stage end: small steps"},
      {"stage big steps: touch on, tutorial on, punches off, steps big; joystick shown", "stage end: big steps"},
      {"stage punches: touch on, tutorial on, punches on, steps big; joystick shown", "stage end: punches"},
      {"stage super moves: touch on", "stage end: super moves"},
      {"stage blocks: touch on, tutorial on, punches on, steps big; joystick shown; opponent AI on, attacks on, "
       "tutorial on, ground off",
       "stage end: blocks"},
      {"stage dodge: touch on", "stage end: dodge"},
      {"stage clinch: touch off, tutorial on, punches on, steps big; joystick hidden; opponent AI off, attacks off, "
       "tutorial on, ground off; mini-game tutorial on; first button kind 4",
       "stage end: clinch"},
      {"stage knee clinch: touch off", "stage end: knee clinch"},
      {"stage takedown: touch off, tutorial on, punches on, steps big; joystick hidden; opponent AI off, attacks off, "
       "tutorial on, ground off; mini-game tutorial on; first button kind 3",
       "stage end: ground top"},
      {"stage ground bottom: touch off, tutorial on, punches on, steps big; joystick hidden; opponent AI on, attacks "
       "off, tutorial off, ground off; mini-game tutorial on; first button kind 0",
       "stage end: ground"},
      {"stage rage: touch on, tutorial on, punches on, steps big; joystick shown; opponent AI on, attacks on, "
       "tutorial on",
       "stage end: rage"},
      {"stage critical: touch on, tutorial on, punches on, steps big; joystick shown; opponent AI on, attacks off, "
       "tutorial off, ground off",
       "stage end: critical"},
  };
  int at = 0;
  for (const Stage& s : stages) {
    SCOPED_TRACE(s.entry);
    const int entry = Find(t, std::string("Tutorial: ") + s.entry, at);
    ASSERT_GE(entry, at) << All(t);
    at = entry;
    if (s.end != nullptr) {
      const int end = Find(t, std::string("Tutorial: ") + s.end, at);
      ASSERT_GT(end, entry) << All(t);
      at = end;
    }
  }
}

// Underneath, the player's punches land on the computer on top and light the ground clinch; the
// clinch opens the escape mash, whose full bar ends the bottom lesson.
TEST_F(TutorialRunTest, ThePlayerEscapesFromUnderneath) {
  const std::vector<std::string>& t = result_->transcript;
  int at = Find(t, "Tutorial: stage ground bottom");
  ASSERT_GE(at, 0) << All(t);
  for (const char* line : {"Landing: the opponent is on top", "Tutorial: frozen for the bottom hints",
                           "Ground: the opponent takes a ground blow", "Ground button lit: elbow (underneath)",
                           "Ground button used: clinch from underneath 1", "Tutorial: frozen for the escape hints",
                           "Tutorial: stage end: ground", "Mash: the player breaks free from underneath",
                           "Tutorial: panel Start_Specials_GO"}) {
    SCOPED_TRACE(line);
    const int next = Find(t, line, at);
    ASSERT_GT(next, at) << All(t);
    at = next;
  }
}

TEST_F(TutorialRunTest, TasksAreMarkedFromTheFightsReports) {
  const std::vector<std::string>& t = result_->transcript;
  for (const char* task : {"small step forward", "small step backward", "small step left", "small step right",
                           "big step forward", "big step backward", "big step left", "big step right", "jab", "hook",
                           "uppercut", "body punch", "super punch", "combo", "dodge", "elbow", "submission"}) {
    EXPECT_GE(Find(t, std::string("Tutorial: task done: ") + task), 0) << task << "\n" << All(t);
  }
  EXPECT_GE(Find(t, "Tutorial: block 2/2"), 0);
  // The special buttons fire the tutorial's super punch and combo.
  EXPECT_GT(Find(t, "Special button 1 used: super punch"), Find(t, "Tutorial: task done: super punch"));
  EXPECT_GE(Find(t, "Tutorial: frozen for the takedown hints"), 0);
  EXPECT_GE(Find(t, "Tutorial: frozen for the ground punch hints"), 0);
  EXPECT_GE(Find(t, "Tutorial: frozen for the submission hints"), 0);
}

// The rage of the player ends the rage lesson; the critical lesson's knock-down and get-up end
// the fight part; the boost and coin panels lead to the reward and the exit.
TEST_F(TutorialRunTest, TheRageTheKnockDownAndThePanelsLeadToTheExit) {
  const std::vector<std::string>& t = result_->transcript;
  int at = Find(t, "Tutorial: stage rage");
  ASSERT_GE(at, 0) << All(t);
  for (const char* line :
       {"Rage: the player", "Tutorial: stage end: rage", "Tutorial: panel Critical_GO", "Tutorial: stage critical",
        "Critical event: the opponent is hurt", "Knock-down: the opponent is down", "Tutorial: stage end: critical",
        "Tutorial: panel Boost", "Tutorial: panel CoinsGO", "Tutorial: panel End_TutoriaL_GO",
        "Tutorial: panel Completed_10K_COins_GO", "Tutorial: reward: Silver 0 -> 2500",
        "Tutorial: leaving for Customization", "Scene: Customization"}) {
    SCOPED_TRACE(line);
    const int next = Find(t, line, at);
    ASSERT_GT(next, at) << All(t);
    at = next;
  }
}

// The first completion pays 2500 Silver once and marks the tutorial; the second run shows the
// end panel without the reward and leaves for "Customization" as well.
TEST_F(TutorialRunTest, TheFirstCompletionIsPaidOnceAndTheSecondRunPaysNothing) {
  EXPECT_EQ(firstSilver_, 2500);
  EXPECT_EQ(firstCompleted_, 1);
  EXPECT_EQ(firstVisited_, 1);
  {
    engine::OpenStores stores(data_->Path().string());
    EXPECT_EQ(engine::Stores::Prefs().GetInt("Silver"), 2500);
    EXPECT_EQ(engine::Stores::Prefs().GetInt("CompletedTutorial"), 1);
    EXPECT_EQ(engine::Stores::Prefs().GetInt("TutorialVisited"), 1);
  }
  const std::vector<std::string>& t = second_->transcript;
  const int end = Find(t, "Tutorial: panel End_TutoriaL_GO");
  ASSERT_GE(end, 0) << All(t);
  EXPECT_LT(Find(t, "Tutorial: panel Completed_10K_COins_GO"), 0) << All(t);
  EXPECT_LT(Find(t, "Tutorial: reward"), 0) << All(t);
  EXPECT_GT(Find(t, "Scene: Customization", end), end) << All(t);
}
