/*
 * Tests what the player sees of a sync operation: the small chip, the layer that blocks taps and
 * the restore dialog. Operations enter through SyncStatus::Begin and leave through End with a
 * result; the indicator turns those and the passing of time into its states. The tests begin an
 * operation, step simulated time to just before and just after a limit, and read the state and the
 * texts. The first Begin creates the indicator, so it can't be read earlier.
 */
#include "game/sync/SyncIndicator.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/game/sync/SyncFixture.h"

namespace {

using game::SyncIndicator;
using game::SyncStatus;
using State = SyncIndicator::ChipState;

class SyncIndicatorTest : public ::testing::Test {
 protected:
  SyncIndicatorTest() {
    // PlacementAndSceneLoads loads these two scenes, so their names must be known; empty builders
    // are enough.
    engine::SceneManager::RegisterScene("Career", [] {});
    engine::SceneManager::RegisterScene("MMA_GameScene", [] {});
  }
  // Call it only after a Begin: before that Current() is null and this would dereference it.
  SyncIndicator& Indicator() { return *SyncIndicator::Current(); }
  std::string Label() { return Indicator().chipLabel->GetText(); }

  gametest::SyncFixture sync{"MainMenu"};
};

// One operation on a timeline: begun at 0, ended at `endAt` with `result`; the chip is checked
// at the given times.
struct Timeline {
  const char* name;
  SyncStatus::Kind kind;
  SyncStatus::Result result;
  float endAt;
  // Time since the start, expected state and expected label. The times must ascend, because each
  // step is the difference from the one before; an empty label is not compared.
  std::vector<std::tuple<float, State, const char*>> checks;
};

TEST_F(SyncIndicatorTest, ChipTimelines) {
  // Read together, the times give the chip's limits. It waits before it shows, so a save of 0.2 s
  // never appears, while one still running at 0.35 s does. A failure that ends at 1.0 s stays for
  // 6 s (seen at 6.9 s, gone at 7.1 s), and a retry keeps the chip for 3 s (seen at 3.9 s, gone at
  // 4.1 s).
  const Timeline timelines[] = {
      {"quick save never shows",
       SyncStatus::Kind::Save,
       SyncStatus::Result::Ok,
       0.2f,
       {{0.1f, State::Waiting, ""}, {0.5f, State::Hidden, ""}}},
      {"late save keeps spinning for its minimum, then SAVED for 1 s",
       SyncStatus::Kind::Save,
       SyncStatus::Result::Ok,
       0.4f,
       {{0.35f, State::Busy, SyncIndicator::SavingText},
        {0.8f, State::Busy, SyncIndicator::SavingText},
        {1.0f, State::Done, SyncIndicator::SavedText},
        {1.85f, State::Done, SyncIndicator::SavedText},
        {2.05f, State::Hidden, SyncIndicator::SavedText}}},
      {"a load shows no SAVED",
       SyncStatus::Kind::Load,
       SyncStatus::Result::Ok,
       0.4f,
       {{0.35f, State::Busy, SyncIndicator::LoadingText}, {1.0f, State::Hidden, SyncIndicator::LoadingText}}},
      {"a failure without retry",
       SyncStatus::Kind::Save,
       SyncStatus::Result::Failed,
       1.0f,
       {{1.05f, State::Failed, SyncIndicator::NotSavedNoRetryText},
        {6.9f, State::Failed, SyncIndicator::NotSavedNoRetryText},
        {7.1f, State::Hidden, SyncIndicator::NotSavedNoRetryText}}},
      {"a rejected answer just hides",
       SyncStatus::Kind::Save,
       SyncStatus::Result::Rejected,
       1.0f,
       {{1.05f, State::Hidden, SyncIndicator::SavingText}}},
      {"retrying keeps the chip for 3 s",
       SyncStatus::Kind::Save,
       SyncStatus::Result::Retrying,
       1.0f,
       {{3.9f, State::Busy, SyncIndicator::SavingText}, {4.1f, State::Hidden, SyncIndicator::SavingText}}},
  };
  for (const Timeline& timeline : timelines) {
    SCOPED_TRACE(timeline.name);
    SyncStatus::OpHandle op = SyncStatus::Begin(timeline.kind, true, {}, nullptr);
    ASSERT_NE(SyncIndicator::Current(), nullptr);
    EXPECT_TRUE(Indicator().BlockerUp());
    float now = 0.0f;
    bool ended = false;
    for (const auto& [at, state, label] : timeline.checks) {
      // Ends the operation at its own time and not at the next check. For the quick save, the
      // check at 0.1 s is followed by a step of 0.1 s to the end at 0.2 s, then by one of 0.3 s to
      // the check at 0.5 s.
      if (!ended && at > timeline.endAt) {
        sync.Seconds(timeline.endAt - now);
        now = timeline.endAt;
        SyncStatus::End(op, timeline.result);
        ended = true;
        // Taps are released with the end itself, even where the chip spins on for its minimum
        // time.
        EXPECT_FALSE(Indicator().BlockerUp());
      }
      sync.Seconds(at - now);
      now = at;
      EXPECT_EQ(Indicator().State(), state) << "at " << at;
      if (*label != '\0') {
        EXPECT_EQ(Label(), label) << "at " << at;
      }
    }
    // For a timeline whose checks all lie before its end; an operation left running would disturb
    // the next one.
    if (!ended) SyncStatus::End(op, timeline.result);
    // More than the 6 s a failure is shown, so each timeline starts from a hidden chip.
    sync.Seconds(8.0f);
    ASSERT_EQ(Indicator().State(), State::Hidden);
  }
}

TEST_F(SyncIndicatorTest, FailedChipOffersItsRetryAndTheTapHidesItFirst) {
  State seen = State::Busy;
  int runs = 0;
  SyncStatus::OpHandle op = SyncStatus::Begin(
      SyncStatus::Kind::Load, false,
      [&] {
        ++runs;
        // Records the state at the moment the retry runs. Hidden means the old failure is gone
        // before the retry can begin an operation with a chip of its own.
        seen = Indicator().State();
      },
      nullptr);
  sync.Seconds(0.4f);
  SyncStatus::End(op, SyncStatus::Result::Failed);
  // Read without a step in between: a failure shows at once when the operation ends.
  EXPECT_EQ(Label(), SyncIndicator::NotLoadedText);
  EXPECT_TRUE(Indicator().chipTap->GetGameObject().ActiveSelf());
  Indicator().chipTap->Press();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(seen, State::Hidden);
}

// The first save fails with no retry while the second, which has one, keeps the taps blocked.
// After 20 s the block gives way and the second counts as failed although it is still running, so
// the label is the one that offers a retry. Its late success then replaces the failure.
TEST_F(SyncIndicatorTest, OverlappingSavesAndALongBlock) {
  engine::LogCapture capture;
  SyncStatus::OpHandle first = SyncStatus::Begin(SyncStatus::Kind::Save, true, {}, nullptr);
  SyncStatus::OpHandle second = SyncStatus::Begin(
      SyncStatus::Kind::Save, true, [] {}, nullptr);
  sync.Seconds(0.5f);
  SyncStatus::End(first, SyncStatus::Result::Failed);
  EXPECT_EQ(Indicator().State(), State::Failed) << "a failure shows while another save runs";
  EXPECT_TRUE(Indicator().BlockerUp());
  sync.Seconds(20.0f);
  EXPECT_FALSE(Indicator().BlockerUp()) << "taps are released after 20 s";
  EXPECT_TRUE(capture.Contains("ui taps released after 20s"));
  EXPECT_EQ(Label(), SyncIndicator::NotSavedText);
  SyncStatus::End(second, SyncStatus::Result::Ok);
  EXPECT_EQ(Indicator().State(), State::Done) << "the failed operation's success shows SAVED at once";
}

TEST_F(SyncIndicatorTest, RestoreDialogResults) {
  struct Case {
    SyncStatus::Result result;
    const char* title;
    const char* caption;
    float closesAfter;  // < 0: stays open
  };
  const Case cases[] = {
      {SyncStatus::Result::Ok, SyncIndicator::RestoredText, "", 1.2f},
      {SyncStatus::Result::Created, SyncIndicator::BackedUpText, SyncIndicator::BackedUpCaption, 2.5f},
      {SyncStatus::Result::Failed, SyncIndicator::RestoreFailedText, SyncIndicator::RestoreFailedCaption, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    SyncStatus::OpHandle op = SyncStatus::Begin(SyncStatus::Kind::Restore, true, {}, nullptr);
    EXPECT_TRUE(Indicator().DialogOpen());
    EXPECT_EQ(Indicator().dialogTitle->GetText(), SyncIndicator::RestoringText);
    EXPECT_EQ(Indicator().State(), State::Hidden) << "a restore shows the dialog, not the chip";
    sync.Seconds(1.0f);
    SyncStatus::End(op, c.result);
    EXPECT_EQ(Indicator().dialogTitle->GetText(), c.title);
    EXPECT_EQ(Indicator().dialogCaption->GetText(), c.caption);
    if (c.closesAfter > 0) {
      // Checks 0.1 s on each side of the limit: for 1.2 s the dialog is open at 1.1 s and closed
      // at 1.3 s.
      sync.Seconds(c.closesAfter - 0.1f);
      EXPECT_TRUE(Indicator().DialogOpen());
      sync.Seconds(0.2f);
      EXPECT_FALSE(Indicator().DialogOpen());
    } else {
      EXPECT_TRUE(Indicator().dialogButtons->ActiveSelf());
      // A failed restore has no time limit; it waits for the player to press a button.
      sync.Seconds(30.0f);
      EXPECT_TRUE(Indicator().DialogOpen());
      Indicator().dialogClose->Press();
      EXPECT_FALSE(Indicator().DialogOpen());
    }
  }
}

TEST_F(SyncIndicatorTest, RetryThatBeginsNoRestoreClosesTheDialogAfterTenSeconds) {
  // The empty retry begins nothing, so no later End could close the dialog. Pressing it puts the
  // restoring title back, and the time limit is the only way out: open at 9.9 s, closed at 10.1 s.
  SyncStatus::OpHandle op = SyncStatus::Begin(
      SyncStatus::Kind::Restore, true, [] {}, nullptr);
  SyncStatus::End(op, SyncStatus::Result::Failed);
  Indicator().dialogRetry->Press();
  EXPECT_EQ(Indicator().dialogTitle->GetText(), SyncIndicator::RestoringText);
  sync.Seconds(9.9f);
  EXPECT_TRUE(Indicator().DialogOpen());
  sync.Seconds(0.2f);
  EXPECT_FALSE(Indicator().DialogOpen());
}

TEST_F(SyncIndicatorTest, PlacementAndSceneLoads) {
  SyncStatus::OpHandle op = SyncStatus::Begin(SyncStatus::Kind::Save, false, {}, nullptr);
  EXPECT_EQ(Indicator().chip->AnchoredPosition().x, 510.0f);
  EXPECT_EQ(Indicator().chip->Pivot().y, 0.5f);
  sync.Seconds(1.0f);
  SyncStatus::End(op, SyncStatus::Result::Ok);
  ASSERT_EQ(Indicator().State(), State::Done);
  engine::SceneManager::LoadScene("Career");
  sync.Frames(1);
  EXPECT_EQ(Indicator().State(), State::Done) << "a top-bar scene keeps SAVED";
  engine::SceneManager::LoadScene("MMA_GameScene");
  // Only two frames, 0.04 s, have passed since SAVED appeared, far less than its 1 s. The chip is
  // therefore hidden by the scene change and not by its own time running out.
  sync.Frames(1);
  EXPECT_EQ(Indicator().State(), State::Hidden) << "the fight scene removes it at once";
  EXPECT_FALSE(Indicator().chip->GetGameObject().ActiveSelf());
  // The position changes with the scene as well: x goes from 510 to 60 and the pivot from the
  // middle to the bottom edge.
  EXPECT_EQ(Indicator().chip->AnchoredPosition().x, 60.0f);
  EXPECT_EQ(Indicator().chip->Pivot().y, 0.0f);
}

TEST_F(SyncIndicatorTest, ChipFadesAndSlidesIntoPlace) {
  SyncStatus::Begin(SyncStatus::Kind::Save, false, {}, nullptr);
  sync.Seconds(0.3f);
  sync.Frames(1);
  sync.Frames(4);  // 0.08 s of a 0.2 s fade
  const float alpha = Indicator().chipGroup->Alpha();
  EXPECT_GT(alpha, 0.0f);
  EXPECT_LT(alpha, 1.0f);
  // The slide is tied to the fade, so the test derives y from the alpha it reads and needs no
  // exact fade curve. At an alpha of 0.25 the chip is 0.75 * 8 = 6 units from its resting place:
  // -40 + 6 = -34.
  EXPECT_NEAR(Indicator().chip->AnchoredPosition().y, -40.0f + (1.0f - alpha) * 8.0f, 1e-4f);
  sync.Seconds(0.3f);
  EXPECT_EQ(Indicator().chipGroup->Alpha(), 1.0f);
}

TEST_F(SyncIndicatorTest, EndingBeforeAnyIndicatorCreatesNone) {
  // An operation that never went through Begin; ending it must be harmless and must not build the
  // indicator just to show a failure.
  SyncStatus::End(std::make_shared<SyncStatus::Op>(), SyncStatus::Result::Failed);
  EXPECT_EQ(SyncIndicator::Current(), nullptr);
}

TEST_F(SyncIndicatorTest, OperationWithoutOwnerIsNeverGone) {
  SyncStatus::Op op;
  EXPECT_FALSE(op.OwnerGone());
}

}  // namespace
