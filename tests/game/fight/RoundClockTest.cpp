/*
 * Runs the round clock together with the scoring and the points decision, all on one controller
 * object. The clock counts down in frames, switches itself off when a round ends and has the round
 * scored, and the scoring passes its points on to the decision. Some tests play a whole round;
 * others set the minute, the second and the round number directly to reach the moment they check.
 * Those that step the clock run one frame before setting these values, so that its start is
 * already behind them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/fight/RoundPoints.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/presentation/WinningByPoints.h"
#include "tests/engine/core/support/HeadlessTest.h"

using engine::GameObject;

namespace {

// A controller object with the clock, the scoring, the decision and a bare director.
class RoundClockTest : public engine::HeadlessTest {
 protected:
  RoundClockTest() {
    GameObject* logic = GameObject::Create("GameLogic");
    director = logic->AddComponent<game::StartScript>();
    // The director's own frame logic stays off, but the clock can still call it, which is how a
    // finished round gets scored.
    director->SetEnabled(false);
    clock = logic->AddComponent<game::RoundTimer>();
    points = logic->AddComponent<game::RoundPoints>();
    decision = logic->AddComponent<game::WinningByPoints>();
    clock->GameLogicGO = logic;
    clock->RoundTimerText = GameObject::Create("Clock")->AddComponent<engine::Text>();
    clock->RoundsText = GameObject::Create("Round")->AddComponent<engine::Text>();
    ai = GameObject::Create("Opponent")->AddComponent<game::AICombat>();
    ai->SetEnabled(false);
    clock->aiscript = ai;
    // One text per round and player; CalcRoundText3 fills them from slot 0 upwards.
    for (int i = 0; i < game::RoundPoints::kSlots; ++i) {
      points->RoundsTextPlayer1[static_cast<std::size_t>(i)] = GameObject::Create("P1")->AddComponent<engine::Text>();
      points->RoundsTextPlayer2[static_cast<std::size_t>(i)] = GameObject::Create("P2")->AddComponent<engine::Text>();
    }
    points->ScoreBoardGO = GameObject::Create("ScoreBoard");
    points->ScoreBoardGO->SetActive(false);
  }
  std::string Text() const { return clock->RoundTimerText->GetText(); }

  game::StartScript* director;
  game::RoundTimer* clock;
  game::RoundPoints* points;
  game::WinningByPoints* decision;
  game::AICombat* ai;
};

TEST_F(RoundClockTest, TheClockReadsMinutesAndRoundedSecondsOverARound) {
  clock->ResetTimer();
  // At double speed the two minutes take about 60 s, which fits the limit of 70 s below.
  clock->SpeedTime = 2.0f;
  StepFrame();
  EXPECT_EQ(Text(), "2:00") << "at the bell";
  // Collects each text as it changes, so a reading that stays for several frames is listed once.
  std::vector<std::string> shown{Text()};
  const bool ended = StepUntil(
      [&] {
        if (Text() != shown.back()) shown.push_back(Text());
        return !clock->Enabled();
      },
      70.0f);
  ASSERT_TRUE(ended);
  // The first second of each minute reads :60, the last before a roll-over :00; below 9.49 the
  // seconds get a leading zero.
  const std::vector<std::string> expectedInOrder{"1:60", "1:59", "1:10", "1:09", "1:01", "1:00", "0:60",
                                                 "0:59", "0:10", "0:09", "0:05", "0:01", "2:00"};
  // Looks for the expected readings in this order and lets others lie between them. The index
  // moves on at a match, so it reaches the end if none is missing or out of place. The closing
  // 2:00 is the clock set back for the next round.
  std::size_t at = 0;
  for (const std::string& text : shown) {
    if (at < expectedInOrder.size() && text == expectedInOrder[at]) ++at;
  }
  EXPECT_EQ(at, expectedInOrder.size()) << "missing " << (at < expectedInOrder.size() ? expectedInOrder[at] : "");
  EXPECT_EQ(clock->RoundsInt1, 2);
  EXPECT_EQ(clock->RoundsText->GetText(), "2");
  // The last ten seconds lower the speed to 1 and set the sound flag. Both are back at their
  // starting values here, so the next round can run fast and warn again.
  EXPECT_FLOAT_EQ(clock->SpeedTime, 2.0f);
  EXPECT_FALSE(clock->PlaySoundOnce);
  EXPECT_EQ(points->RoundCounter, 1) << "the director scored the round";
  EXPECT_TRUE(game::StartScript::BetweenTheRoundBool());
}

TEST_F(RoundClockTest, TheLastTenSecondsRunAtNormalSpeedAndWarnTheOpponent) {
  StepFrame();  // the clock's start
  // TimeInt holds the minutes and timer the seconds, so this is 0:10.2, just before the ten-second
  // mark.
  clock->TimeInt = 0;
  clock->timer = 10.2f;
  clock->SpeedTime = 2.0f;
  StepFrame();
  EXPECT_FALSE(clock->PlaySoundOnce);
  EXPECT_FALSE(ai->NotCloseToTheEndOfTheRound);
  // At double speed the clock passes 10 in a little over 0.1 s; from there it runs at 1.
  StepSeconds(0.2f);
  EXPECT_TRUE(clock->PlaySoundOnce);
  EXPECT_FLOAT_EQ(clock->SpeedTime, 1.0f);
  StepSeconds(0.6f);
  // The flag works against its name: it is true when the round is nearly over.
  EXPECT_TRUE(ai->NotCloseToTheEndOfTheRound) << "below 9.49 in the last minute";
  clock->TimeInt = 1;
  clock->timer = 30.0f;
  StepFrame();
  EXPECT_FALSE(ai->NotCloseToTheEndOfTheRound) << "cleared above 9.49";
}

// In the last minute the factor is (timer - 0.49) / 8, and no less than 0.05: 9.0 gives 8.51 / 8 =
// 1.06375, and 0.45 would go negative and is held at 0.05. At 9.6 s, or with a minute left, the
// call changes nothing.
TEST_F(RoundClockTest, AClinchInTheLastSecondsSlowsTheClock) {
  const struct {
    std::int32_t timeInt;
    float timer;
    float factor;
  } cases[] = {{0, 9.0f, 1.06375f}, {0, 5.0f, 0.56375f}, {0, 0.45f, 0.05f}, {0, 9.6f, 1.0f}, {1, 5.0f, 1.0f}};
  for (const auto& c : cases) {
    // Set back for each case, because the calls that change nothing are recognised by this 1.
    clock->slowdownspeed = 1.0f;
    clock->TimeInt = c.timeInt;
    clock->timer = c.timer;
    clock->SlowDownClinch();
    EXPECT_NEAR(clock->slowdownspeed, c.factor, 1e-5) << c.timeInt << " " << c.timer;
  }
}

TEST_F(RoundClockTest, AfterTheFifthRoundTheClockHandsOverToThePointsDecision) {
  StepFrame();  // the clock's start
  clock->RoundsInt1 = 5;
  clock->TimeInt = 0;
  clock->timer = 0.6f;
  // With the speed of 1 below, this is the state the clock is in after its ten-second warning.
  clock->PlaySoundOnce = true;
  clock->SpeedTime = 1.0f;
  // The decision switches the clock off; here it is the fight's seam, so the test looks at the
  // frame of the hand-over.
  ASSERT_TRUE(StepUntil([&] { return clock->RoundsInt1 > 5; }, 1.0f));
  EXPECT_EQ(clock->RoundsInt1, 6);
  EXPECT_EQ(points->RoundCounter, 0) << "the fifth round is not scored";
  EXPECT_FALSE(game::StartScript::BetweenTheRoundBool()) << "no break after the last round";
}

// One scored round: who won it, the knock-downs and deductions of both players, and the two texts
// expected.
struct ScoreCase {
  bool playerWins;
  std::int32_t knockDowns1, knockDowns2, deduction1, deduction2;
  const char* score1;
  const char* score2;
};

// The winner starts from 10 and the loser from 9, and each knock-down or deducted point takes one
// off. In the last row player one gets 10 - 1 = 9 and player two 9 - 1 - 2 = 6. A round's winner
// can end up with fewer points than the loser, as in the third row.
TEST_F(RoundClockTest, RoundsAreScoredTenNineLessKnockDowns) {
  const ScoreCase cases[] = {
      {true, 0, 0, 0, 0, "10", "9"},  {false, 0, 0, 0, 0, "9", "10"}, {true, 2, 0, 0, 0, "8", "9"},
      {false, 2, 0, 0, 0, "7", "10"}, {true, 0, 1, 1, 2, "9", "6"},
  };
  std::int32_t total1 = 0;
  std::int32_t total2 = 0;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const ScoreCase& c = cases[i];
    // Set again for each round, because scoring a round clears the knock-down counts.
    points->ExtraMinuesPlayer1 = c.knockDowns1;
    points->ExtraMinuesPlayer2 = c.knockDowns2;
    points->CalcRoundText3(c.playerWins, c.deduction1, c.deduction2);
    EXPECT_EQ(points->RoundsTextPlayer1[i]->GetText(), c.score1) << i;
    EXPECT_EQ(points->RoundsTextPlayer2[i]->GetText(), c.score2) << i;
    EXPECT_TRUE(points->RoundsTextPlayer1[i]->GetGameObject().ActiveSelf());
    EXPECT_EQ(points->ExtraMinuesPlayer1, 0);
    total1 += std::stoi(c.score1);
    total2 += std::stoi(c.score2);
  }
  EXPECT_TRUE(points->ScoreBoardGO->ActiveSelf());
  // The decision adds up the rounds by itself: 43 points for player one and 44 for player two.
  EXPECT_EQ(decision->Player1Points2, total1);
  EXPECT_EQ(decision->Player2Points2, total2);
  // A sixth call writes into the fifth slot again.
  points->CalcRoundText3(false, 0, 0);
  EXPECT_EQ(points->RoundCounter, 5);
  EXPECT_EQ(points->RoundsTextPlayer1[4]->GetText(), "9");
}

}  // namespace
