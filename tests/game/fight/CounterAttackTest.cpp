#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"

#include <string>

#include "game/common/Transcript.h"
#include "game/fight_controls/AICombat.h"
#include "tests/game/fight/FightFixture.h"

namespace {

using gametest::FightFixture;

// The computer's counter-attacks and multiplayer phases, read off what the counter logic writes:
// the requested attack, the taken hits and the counting window. The computer's own striking
// stands still (no animator for it) and its counter routines return at once (ground mode), so
// only the requests show.
class CounterAttackTest : public FightFixture {
 protected:
  CounterAttackTest() {
    for (auto* h : {player.health, computer.health}) h->MaxStepsCounter = 10000;
    StartFight();
    ai = computer.root->GetComponent<game::AICombat>();
    ai->AI_Animator = nullptr;
    ai->GroundBool2 = true;
    health = computer.health;
    health->counterat = 1;
  }

  void Hit() {
    health->LifeFloat2 = -0.01f;
    health->KOInt = 1;
    health->KOInteger = 1;
    health->GetLife2(nullptr);
  }
  int Counters() const {
    int n = 0;
    for (const engine::LogEntry& entry : log.Entries()) {
      n += entry.message.find("Counter-attack: the opponent answers") != std::string::npos ? 1 : 0;
    }
    return n;
  }

  engine::LogCapture log;

  game::AICombat* ai = nullptr;
  game::HealthScript* health = nullptr;
};

TEST_F(CounterAttackTest, WithOneHitToCountTheComputerAnswersEveryLandedBlowAtTheNextStep) {
  StepSeconds(1.0f);
  EXPECT_EQ(Counters(), 0) << "no hit, no counter";
  Hit();
  StepFrames(2);
  EXPECT_EQ(Counters(), 1);
  EXPECT_GE(ai->RandomAttack, 18);
  EXPECT_LE(ai->RandomAttack, 20);
  EXPECT_EQ(health->MultiHitCounter, 0);
  EXPECT_FLOAT_EQ(health->HitTimerF, 0.0f);
  Hit();
  StepFrames(2);
  EXPECT_EQ(Counters(), 2);
}

TEST_F(CounterAttackTest, HitsStayCountedPastTheWindow) {
  health->counterat = 3;
  Hit();
  Hit();
  StepSeconds(3.0f);
  EXPECT_EQ(Counters(), 0);
  EXPECT_GT(health->HitTimerF, 2.5f);
  StepSeconds(1.5f);
  EXPECT_LT(health->HitTimerF, 1.0f) << "the window starts again";
  EXPECT_EQ(health->MultiHitCounter, 2);
  Hit();
  StepFrames(2);
  EXPECT_EQ(Counters(), 1);
  EXPECT_EQ(health->MultiHitCounter, 0);
}

TEST_F(CounterAttackTest, AComputerWhoseStrikingIsOffAnswersNothing) {
  ai->SetEnabled(false);
  Hit();
  StepSeconds(1.0f);
  EXPECT_EQ(Counters(), 0);
  EXPECT_EQ(health->MultiHitCounter, 1);
}

// Multiplayer: focus, in which taken hits are answered, then rage, in which a counter is asked
// at every physics step, hit or not; each phase runs its drawn time.
TEST_F(CounterAttackTest, TheMultiplayerPhasesTakeTurns) {
  health->Multiplayerbool = true;
  ai->focusTime = 3.0f;
  ai->rageTime = 1.0f;
  ai->RandomAttack = 0;
  StepSeconds(2.0f);
  EXPECT_FALSE(health->isRage);
  EXPECT_EQ(ai->RandomAttack, 0) << "focus without hits: nothing";
  Hit();
  StepFrames(2);
  EXPECT_GE(ai->RandomAttack, 18);
  EXPECT_EQ(health->MultiHitCounter, 0);
  ASSERT_TRUE(StepUntil([&] { return health->isRage; }, 1.5f));
  for (int step = 0; step < 10; ++step) {
    ai->RandomAttack = 0;
    StepFrames(2);
    EXPECT_TRUE(ai->RandomAttack == 19 || ai->RandomAttack == 20) << step;
  }
  ASSERT_TRUE(StepUntil([&] { return !health->isRage; }, 1.5f));
  ai->RandomAttack = 0;
  StepSeconds(1.0f);
  EXPECT_EQ(ai->RandomAttack, 0) << "back in focus";
  const std::string text = game::Transcript::Current().Text();
  EXPECT_NE(text.find("Multiplayer phase: the opponent rages"), std::string::npos);
  EXPECT_NE(text.find("Multiplayer phase: the opponent focuses"), std::string::npos);
}

TEST_F(CounterAttackTest, ARagePhaseLongerThanTheFocusPhaseNeverEnds) {
  health->Multiplayerbool = true;
  ai->focusTime = 1.0f;
  ai->rageTime = 2.0f;
  ASSERT_TRUE(StepUntil([&] { return health->isRage; }, 2.0f));
  StepSeconds(10.0f);
  EXPECT_TRUE(health->isRage);
}

TEST_F(CounterAttackTest, TheDecidedFightChangesNoPhase) {
  health->Multiplayerbool = true;
  ai->focusTime = 1.0f;
  ai->rageTime = 0.5f;
  ASSERT_TRUE(StepUntil([&] { return health->isRage; }, 2.0f));
  health->gameOver = true;
  ai->RandomAttack = 0;
  StepSeconds(3.0f);
  EXPECT_TRUE(health->isRage);
  EXPECT_EQ(ai->RandomAttack, 0) << "no counter once the fight is decided";
}

}  // namespace
