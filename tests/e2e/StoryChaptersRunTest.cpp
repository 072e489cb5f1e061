#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/game/GameRunner.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/TempDirectory.h"

namespace {

using e2e::Repository;

constexpr const char* kDot = " \xC2\xB7 ";

// From the main menu on a fresh data folder into story 1's chapters, a play request with both
// simulations, back to the list and out; then in and out once more. Played once.
class StoryChaptersRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = std::make_unique<engine::TempDirectory>();
    runner::RunnerOptions o;
    o.dataDir = data_->Path().string();
    o.scene = "MainMenu";
    o.contentDir = Repository() + "/content";
    o.inputFile = Repository() + "/content/InputScripts/StoryChapters.txt";
    o.seed = 1;
    o.logLevel = engine::LogLevel::Error;
    run_ = std::make_unique<runner::RunResult>(runner::RunGame(o));
    events_ = e2e::Events(run_->transcript);
  }
  static void TearDownTestSuite() {
    run_.reset();
    data_.reset();
  }
  static int Find(const std::string& text, int from = 0) { return e2e::Find(events_, text, from); }

  static std::unique_ptr<engine::TempDirectory> data_;
  static std::unique_ptr<runner::RunResult> run_;
  static std::vector<std::string> events_;
};

std::unique_ptr<engine::TempDirectory> StoryChaptersRunTest::data_;
std::unique_ptr<runner::RunResult> StoryChaptersRunTest::run_;
std::vector<std::string> StoryChaptersRunTest::events_;

TEST_F(StoryChaptersRunTest, TheRunEntersTheStoryTwiceAndLeavesWithoutAnError) {
  const runner::RunResult& r = *run_;
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_FALSE(r.timedOut);
  EXPECT_TRUE(r.scriptFailures.empty()) << e2e::All(r.scriptFailures);
  EXPECT_EQ(r.errorsLogged, 0);
  std::vector<std::string> scenes;
  for (const std::string& e : events_) {
    if (e.rfind("Scene: ", 0) == 0) scenes.push_back(e.substr(7));
  }
  EXPECT_EQ(scenes, (std::vector<std::string>{"MainMenu", "JourneyScene", "MainMenu", "JourneyScene", "MainMenu"}));
}

// Return on story 1 slides the chapter screen in with chapter 2 selected, in progress, its main
// button a fight; the hero draws story 1's fighter live and the mentor stays hidden on a 16:9
// canvas.
TEST_F(StoryChaptersRunTest, EnteringStoryOneSelectsTheChapterInProgress) {
  const int entered = Find("Story: screen chapters of Backstreet Rise");
  ASSERT_GE(entered, 0) << e2e::All(events_);
  const char* cards[] = {
      "Story: chapter card CHAPTER 1 FISH MARKET NIGHTS, Completed",
      "Story: chapter card CHAPTER 2 THE CLOSED GYM, InProgress, progress 1/3",
      "Story: chapter card CHAPTER 3 TITLE SHOT, ComingSoon",
  };
  int at = entered;
  for (const char* card : cards) {
    at = Find(card, at);
    EXPECT_GT(at, entered) << card << "\n" << e2e::All(events_);
  }
  const int details = Find(
      "Story: chapter details CHAPTER 2 THE CLOSED GYM, lock \"\", button FIGHT on, InProgress, progress 1/3", entered);
  EXPECT_GT(details, entered) << e2e::All(events_);
  EXPECT_GT(Find("Story: mentor hidden", entered), entered);
  const int live = Find("Story: hero live Ricky Valdez");
  ASSERT_GE(live, 0) << "the hero's preview draws story 1's fighter\n" << e2e::All(events_);
  for (int i = live + 1; i < Find("Story: screen story list", entered); ++i) {
    EXPECT_EQ(events_[static_cast<std::size_t>(i)].rfind("Story: hero ", 0), std::string::npos)
        << "it stays live on the chapter screen: " << events_[static_cast<std::size_t>(i)];
  }
}

// The main button's notice names the next event; a simulated loss only toasts, a simulated win
// counts one more event done in chapter 2 and in story 1, whose next event moves on.
TEST_F(StoryChaptersRunTest, TheMainButtonsNoticeSimulatesALossAndThenAWin) {
  const std::string detail = std::string("Next: Sparring Day") + kDot + "Fight" + kDot + "Boxing @ Small Arena" + kDot +
                             "vs Tomas Ardeni" + kDot + "Requires integration";
  const int notice = Find("Story: notice NOT CONNECTED YET");
  ASSERT_GE(notice, 0) << e2e::All(events_);
  EXPECT_NE(events_[static_cast<std::size_t>(notice)].find(detail + " | simulate win | simulate loss"),
            std::string::npos)
      << events_[static_cast<std::size_t>(notice)];
  const int loss = Find(std::string("Story: toast SIMULATE LOSS") + kDot + "Sparring Day", notice);
  ASSERT_GT(loss, notice);
  const int again = Find("Story: notice NOT CONNECTED YET", loss);
  ASSERT_GT(again, loss);
  for (int i = notice; i < again; ++i) {
    EXPECT_EQ(events_[static_cast<std::size_t>(i)].find("progress 2/3"), std::string::npos) << "a loss changes nothing";
  }
  const int win = Find("Story: toast Simulated win: Sparring Day (preview data only)", again);
  ASSERT_GT(win, again);
  const int counted = Find("Story: chapter card CHAPTER 2 THE CLOSED GYM, InProgress, progress 2/3", again);
  EXPECT_GT(counted, again);
  EXPECT_LT(counted, win + 3);
  const int back = Find("Story: screen story list", win);
  ASSERT_GT(back, win);
  EXPECT_GE(Find("Story: card STORY 1 BACKSTREET RISE, InProgress, progress 5/6", win), 0);
  EXPECT_GT(Find("Scene: MainMenu", back), back);
}

// Nothing of the visit is stored: the second entry shows the preview progress anew, and the data
// folder holds no story file.
TEST_F(StoryChaptersRunTest, TheSecondVisitStartsFromThePreviewProgressAgain) {
  const int firstMenu = Find("Scene: MainMenu", Find("Story: screen story list", Find("Story: toast Simulated win")));
  ASSERT_GE(firstMenu, 0) << e2e::All(events_);
  const int second = Find("Story: screen chapters of Backstreet Rise", firstMenu);
  ASSERT_GT(second, firstMenu);
  EXPECT_GT(Find("Story: chapter card CHAPTER 2 THE CLOSED GYM, InProgress, progress 1/3", second), second);
  EXPECT_GT(Find("Story: card STORY 1 BACKSTREET RISE, InProgress, progress 4/6", firstMenu), firstMenu);
  EXPECT_GT(Find("Scene: MainMenu", second), second);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data_->Path())) {
    std::string name = entry.path().filename().string();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
    EXPECT_EQ(name.find("journey"), std::string::npos) << entry.path();
    EXPECT_EQ(name.find("story"), std::string::npos) << entry.path();
  }
}

}  // namespace
