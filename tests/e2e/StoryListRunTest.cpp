/*
 * Plays the game once from the main menu to the story list and back, then checks what that run
 * wrote to its transcript. The suite's set-up gives the runner a new data folder, a prepared input
 * script and a fixed seed, and keeps the result and the stripped lines in statics. The tests play
 * nothing themselves: they search those lines by index, so an order of events becomes a comparison
 * of indices. The counter test also opens the stores in the run's data folder, so the folder has
 * to outlive the tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/game/GameRunner.h"
#include "engine/data/NumberFormat.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/engine/stores/support/OpenStores.h"

namespace {

using e2e::Repository;

// The text after "] " of each line, in order.
std::vector<std::string> Events(const runner::RunResult& r) {
  std::vector<std::string> events;
  for (const std::string& line : r.transcript) {
    // Only the first "] " is cut, so a later one stays in the text: "[x] Scene: MainMenu" gives
    // "Scene: MainMenu". One entry is pushed for each line, so an index here is also the index in
    // the transcript.
    const auto at = line.find("] ");
    events.push_back(at == std::string::npos ? line : line.substr(at + 2));
  }
  return events;
}

// From the main menu on a fresh data folder to the story list and back, played once.
class StoryListRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The folder comes first, because the options below take its path.
    data_ = std::make_unique<engine::TempDirectory>();
    runner::RunnerOptions o;
    o.dataDir = data_->Path().string();
    o.scene = "MainMenu";
    o.contentDir = Repository() + "/content";
    o.inputFile = Repository() + "/content/InputScripts/StoryList.txt";
    o.seed = 1;
    o.logLevel = engine::LogLevel::Error;
    run_ = std::make_unique<runner::RunResult>(runner::RunGame(o));
    events_ = Events(*run_);
  }
  static void TearDownTestSuite() {
    run_.reset();
    data_.reset();
  }
  // Hides e2e::Find inside the tests, so an index they hold always refers to events_ and can be
  // passed back as the next start.
  static int Find(const std::string& text, int from = 0) { return e2e::Find(events_, text, from); }

  // Static because gtest builds a new fixture object for each test, while the run is shared by all
  // of them.
  static std::unique_ptr<engine::TempDirectory> data_;
  static std::unique_ptr<runner::RunResult> run_;
  static std::vector<std::string> events_;
};

std::unique_ptr<engine::TempDirectory> StoryListRunTest::data_;
std::unique_ptr<runner::RunResult> StoryListRunTest::run_;
std::vector<std::string> StoryListRunTest::events_;

TEST_F(StoryListRunTest, TheRunGoesFromTheMenuToTheStoriesAndBackWithoutAnError) {
  const runner::RunResult& r = *run_;
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_FALSE(r.timedOut);
  EXPECT_TRUE(r.scriptFailures.empty()) << e2e::All(r.scriptFailures);
  EXPECT_EQ(r.errorsLogged, 0);
  std::vector<std::string> scenes;
  for (const std::string& e : events_) {
    // rfind with position 0 matches only at the line's start; substr(7) then drops the seven
    // characters of "Scene: ".
    if (e.rfind("Scene: ", 0) == 0) scenes.push_back(e.substr(7));
  }
  EXPECT_EQ(scenes, (std::vector<std::string>{"MainMenu", "JourneyScene", "MainMenu"}));
  EXPECT_TRUE(r.menuReached);
}

// Five cards with their states; story 2 reads its lock on card and details.
TEST_F(StoryListRunTest, TheListShowsFiveCardsWithTheirStates) {
  const char* cards[] = {
      "Story: card STORY 1 BACKSTREET RISE, InProgress, progress 4/6",
      "Story: card STORY 2 THE IRON ROAD, Locked, COMPLETE STORY 1",
      "Story: card STORY 3 NIGHT CIRCUIT, Locked, REACH LEVEL 10",
      "Story: card STORY 4 UNDERGROUND LEGENDS, Available, progress 0/2",
      "Story: card STORY 5, ComingSoon",
  };
  // Each search starts from the card found before, so the cards must come in the order of the
  // array.
  int at = 0;
  for (const char* card : cards) {
    at = Find(card, at);
    EXPECT_GE(at, 0) << card << "\n" << e2e::All(events_);
  }
}

// The first selection is the story in progress; the key moves to the locked story 2, whose
// button ignores Return; the next arrow pages the strip; the settings notice closes with Escape
// and the next Escape leaves.
TEST_F(StoryListRunTest, KeysArrowsAndTheNoticeActAsThePlayerExpects) {
  const int first = Find("Story: details STORY 1 BACKSTREET RISE, lock \"\", button ENTER STORY on");
  ASSERT_GE(first, 0) << e2e::All(events_);
  const int paged = Find("Story: arrows: previous on, next off", first);
  // Searched from the top, since the strip's first state may be logged before the details line; it
  // is not compared with the paged state.
  EXPECT_GE(Find("Story: arrows: previous off, next on"), 0);
  EXPECT_GT(paged, first);
  const int second = Find("Story: details STORY 2 THE IRON ROAD, lock \"COMPLETE STORY 1\", button LOCKED off", first);
  ASSERT_GT(second, first);
  const int notice = Find(
      "Story: notice NOT CONNECTED YET | This button needs an approved link to an existing screen. Nothing was "
      "opened. | Settings",
      second);
  ASSERT_GT(notice, second) << "Return on the locked story opened nothing before the settings notice";
  // The search above matches the settings notice by its whole text and would pass over a different
  // one. This loop rejects any notice between the two: with second at 20 and notice at 26 it reads
  // 21 to 25.
  for (int i = second + 1; i < notice; ++i) EXPECT_EQ(events_[i].rfind("Story: notice", 0), std::string::npos);
  const int closed = Find("Story: notice closed", notice);
  ASSERT_GT(closed, notice);
  // The run also begins in the main menu, so the search has to start at the closed notice to find
  // the return.
  EXPECT_GT(Find("Scene: MainMenu", closed), closed);
}

// The counters show the game's own preferences, the badge the preview data.
TEST_F(StoryListRunTest, TheCountersShowThePreferencesAndTheBadgeThePreview) {
  engine::OpenStores stores(data_->Path().string());
  engine::PreferenceStore& prefs = engine::Stores::Prefs();
  // A missing purse reads as -1 and so asks for a counter of -1, whereas missing points count as
  // 0.
  const int silver = prefs.GetInt("Silver", -1);
  const int gold = prefs.GetInt("Gold", -1);
  const int points = prefs.GetInt("AbillityPoints", 0);
  EXPECT_GE(Find("Story: counter Silver " + engine::NumberFormat::GroupThousands(silver)), 0) << silver;
  EXPECT_GE(Find("Story: counter Gold " + engine::NumberFormat::GroupThousands(gold)), 0) << gold;
  EXPECT_GE(Find("Story: counter AbilityPoints " + std::to_string(points)), 0);
  EXPECT_GE(Find("Story: badge PREVIEW DATA \xC2\xB7 SIMULATED"), 0);
}

}  // namespace
