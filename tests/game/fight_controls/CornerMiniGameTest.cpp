/*
 * Tests the mashing mini-game that decides takedowns, clinches, submissions, ground fights and
 * get-ups. A start method shows the bar and sets that struggle's own running flag; presses fill
 * the bar, periodic shrink steps drain it, and a full bar or the time limit settles the outcome on
 * both fighters. A large table runs the struggles through their endings, and later tests take up
 * healing, damage, shrink rates, changing strengths, multiplayer and the tutorial. Strength
 * counters live on across struggles, so a test that needs known values has to reset them first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/FightSceneValues.h"
#include "tests/game/fight_controls/GrappleFixture.h"

namespace {

using gametest::GrappleFixture;

// Presses and time steps come from the shared grapple fixture; this class adds the reset and the
// readers the tests compare with.
class CornerMiniGameTest : public GrappleFixture {
 protected:
  CornerMiniGameTest() {
    for (auto* h : {player.health, computer.health}) h->MaxStepsCounter = 10000;
    StartFight();
  }

  int SubmissionInt(const gametest::TestFighter& f) const { return f.animator->GetInteger("SubmissionInt"); }
  // Every struggle off and every strength at its start value.
  void Fresh() {
    // ResetMiniBarAll is paired with clearing the clinch and get-up flags by hand wherever the
    // tests use it. The strengths written below match those the scene-load test finds, so each row
    // starts like a new fight.
    mini->ResetMiniBarAll();
    mini->Clich_Stay_Event = false;
    mini->GettingUpGroundBool = false;
    mini->I_TackledownCounter = 0;
    mini->AI_TackleStrength = 1;
    mini->ClinchInt_Player_Clinch_Attacker = 2;
    mini->PlayerGetTackledContinue_Counter = 0;
    mini->Player_On_Ground_Counter = 4;
    mini->GettingUpStrength = 0.0f;
    mini->Player1DmgMiniGame_Counter = 1;
    mini->SubmissionEventInt = 0;
    // Hidden beforehand, so a visible bar after a start proves that the start method showed it.
    miniObject->SetActive(false);
  }
  // The height actually drawn, read from the image's rectangle, as opposed to the value the
  // mini-game reports itself.
  float Height() const { return barImage->GetGameObject().GetComponent<engine::RectTransform>()->SizeDelta().y; }
};

TEST_F(CornerMiniGameTest, SceneLoadMeasuresTheBarAndHidesIt) {
  EXPECT_FALSE(miniObject->ActiveSelf());
  EXPECT_FLOAT_EQ(mini->MaxSizeF, 100.0f);
  // The full height divided by the presses needed: 100 / 10 gives 10 units of height a press, so
  // ten presses fill the bar.
  EXPECT_FLOAT_EQ(mini->SizeMultiplicator, 10.0f);
  EXPECT_FLOAT_EQ(Height(), 0.0f);
  EXPECT_FLOAT_EQ(mini->MaxHealth_Player1, 1000.0f);
  // The starting damage per tick, about 6.67 of 1000 life; the armbar test replaces it with the
  // hold's own value.
  EXPECT_FLOAT_EQ(mini->Damage_Tick_Player2, 1000.0f / 150.0f);
  EXPECT_EQ(mini->Player1DmgMiniGame_Counter, 1);
  EXPECT_EQ(mini->Player_On_Ground_Counter, 4);
  EXPECT_EQ(mini->AI_TackleStrength, 1);
  EXPECT_EQ(mini->ClinchInt_Player_Clinch_Attacker, 2);
}

// How a struggle is decided in the table below.
enum class Way { Press, Shrink, TimeOut };

// One row of the table: how to start a struggle, how to end it, and everything expected on the
// fighters, the tackles and the strength counter afterwards.
struct StruggleCase {
  const char* name;
  Way way;
  std::function<void(game::CornerMiniGame&)> start;
  // Each struggle has a flag of its own, so the row brings the function that reads it.
  std::function<bool(const game::CornerMiniGame&)> running;
  float timeLimit;
  // True only where the chosen ending does not end the struggle; it is compared with both the bar
  // and the running flag.
  bool shownAfter;
  int submissionInt;  // on both fighters afterwards; -1: untouched
  bool rejectTacle;
  float playerDelay;    // the player's last release delay; 0: none
  float computerDelay;  // the computer's
  // Returns a float so that the whole-number counters and the get-up's fractional strength fit in
  // one column.
  std::function<float(const game::CornerMiniGame&)> strength;
  float strengthAfter;
  const char* line;  // transcript
};

// Takes each struggle through a full bar by presses, a full bar met by a shrink step, or the time
// limit. The same full bar can mean different things: it wins a takedown at once, ends a clinch
// only at the next shrink step, and does not stop the player's own submission.
TEST_F(CornerMiniGameTest, EveryStruggleByEveryEnding) {
  auto takedown = [](game::CornerMiniGame& m) { m.StartMiniGameTackleDown(); };
  auto aiTakedown = [](game::CornerMiniGame& m) { m.AI_TackleDown(); };
  // Argument 1 is the player's clinch; the healing tests pass 0 for the computer's.
  auto clinch = [](game::CornerMiniGame& m) { m.StartStay_Clinch_Attacker(1); };
  auto ownHold = [](game::CornerMiniGame& m) {
    // The hold's number has to be set before the start. It chooses the release delay at the end: 1
    // gives 1.95 s, while 4 and 0 both give 0.75 s.
    m.SubmissionEventInt = 1;
    m.StartMiniGameDMG_Player1();
  };
  auto hold = [](game::CornerMiniGame& m) {
    m.SubmissionEventInt = 1;
    m.StartMiniGameDMG_Player2();
  };
  auto holdGuillotine = [](game::CornerMiniGame& m) {
    m.SubmissionEventInt = 4;
    m.StartMiniGameDMG_Player2();
  };
  auto holdNone = [](game::CornerMiniGame& m) {
    m.SubmissionEventInt = 0;
    m.StartMiniGameDMG_Player2();
  };
  auto top = [](game::CornerMiniGame& m) { m.StartContinueMiniGame(); };
  auto under = [](game::CornerMiniGame& m) { m.StartContinueMiniGame_Player_On_Ground(); };
  auto getUp = [](game::CornerMiniGame& m) { m.StartMiniGameGettingUpPlayer1(); };
  using M = const game::CornerMiniGame&;
  auto takedownRuns = [](M m) { return m.PlayerTackleDown; };
  auto aiRuns = [](M m) { return m.AI_TackleDownBool; };
  auto clinchRuns = [](M m) { return m.Clich_Stay_Event; };
  auto ownHoldRuns = [](M m) { return m.Player1_DMG_MiniGame; };
  auto holdRuns = [](M m) { return m.Player2_DMG_MiniGame; };
  auto topRuns = [](M m) { return m.PlayerGetTackledContinue; };
  auto underRuns = [](M m) { return m.PlayerPlayer_On_Ground; };
  auto getUpRuns = [](M m) { return m.GettingUpGroundBool; };
  auto tdS = [](M m) { return static_cast<float>(m.I_TackledownCounter); };
  auto aiS = [](M m) { return static_cast<float>(m.AI_TackleStrength); };
  auto clS = [](M m) { return static_cast<float>(m.ClinchInt_Player_Clinch_Attacker); };
  auto ownS = [](M m) { return static_cast<float>(m.Player1DmgMiniGame_Counter); };
  auto topS = [](M m) { return static_cast<float>(m.PlayerGetTackledContinue_Counter); };
  auto underS = [](M m) { return static_cast<float>(m.Player_On_Ground_Counter); };
  auto upS = [](M m) { return m.GettingUpStrength; };

  // The strength column shows a start and an ending together. A refused takedown goes from 0 up to
  // 1, loses 2 and is stopped at 0; the computer's goes from 1 to 2, and a full bar met by a
  // shrink step takes it back to 0. On top, a time-out leaves -1, so that counter has no such
  // floor.
  const StruggleCase cases[] = {
      {"takedown, pressed", Way::Press, takedown, takedownRuns, 2.5f, false, -1, false, 0, 0, tdS, 1,
       "takedown goes through"},
      {"takedown, shrink", Way::Shrink, takedown, takedownRuns, 2.5f, false, -1, false, 0, 0, tdS, 1,
       "takedown goes through"},
      {"takedown, time-out", Way::TimeOut, takedown, takedownRuns, 2.5f, false, -1, true, 1.4f, 0, tdS, 0,
       "takedown is refused"},
      {"computer's takedown, pressed", Way::Press, aiTakedown, aiRuns, 2.5f, false, -1, true, 0, 1.4f, aiS, 2,
       "stops the opponent's takedown"},
      {"computer's takedown, shrink", Way::Shrink, aiTakedown, aiRuns, 2.5f, false, -1, false, 0, 1.25f, aiS, 0,
       "stops the opponent's takedown"},
      {"computer's takedown, time-out", Way::TimeOut, aiTakedown, aiRuns, 2.5f, false, -1, false, 0, 0, aiS, 2,
       "opponent's takedown goes through"},
      // A full clinch bar ends the clinch at the next shrink step.
      {"clinch, pressed", Way::Press, clinch, clinchRuns, 3.75f, false, 500, false, 0.35f, 0, clS, 3,
       "clinch is broken"},
      {"clinch, shrink", Way::Shrink, clinch, clinchRuns, 3.75f, false, 500, false, 0.35f, 0, clS, 3,
       "clinch is broken"},
      {"clinch, time-out", Way::TimeOut, clinch, clinchRuns, 3.75f, false, 500, false, 0.35f, 0, clS, 3,
       "clinch runs out"},
      // The player's submission runs to its time limit whatever the bar.
      {"player's submission, pressed", Way::Press, ownHold, ownHoldRuns, 5.0f, true, -1, false, 0, 0, ownS, 4, ""},
      {"player's submission, shrink", Way::Shrink, ownHold, ownHoldRuns, 5.0f, true, -1, false, 0, 0, ownS, 4, ""},
      {"player's submission, time-out", Way::TimeOut, ownHold, ownHoldRuns, 5.0f, false, 500, false, 1.95f, 0, ownS, 1,
       "player's submission runs out"},
      {"computer's armbar, pressed", Way::Press, hold, holdRuns, 5.0f, false, 500, false, 0, 1.95f, aiS, 1,
       "escapes the submission"},
      {"computer's guillotine, pressed", Way::Press, holdGuillotine, holdRuns, 5.0f, false, 500, false, 0, 0.75f, aiS,
       1, "escapes the submission"},
      {"computer's submission, shrink", Way::Shrink, hold, holdRuns, 5.0f, true, -1, false, 0, 0, aiS, 1, ""},
      {"computer's armbar, time-out", Way::TimeOut, hold, holdRuns, 5.0f, false, 500, false, 1.95f, 0, aiS, 1,
       "holds out against the submission"},
      {"computer's guillotine, time-out", Way::TimeOut, holdGuillotine, holdRuns, 5.0f, false, 500, false, 0.75f, 0,
       aiS, 1, "holds out"},
      {"computer's unnamed hold, time-out", Way::TimeOut, holdNone, holdRuns, 5.0f, false, 500, false, 0, 0.75f, aiS, 1,
       "holds out"},
      {"on top, pressed", Way::Press, top, topRuns, 2.5f, false, 501, false, 0, 0, topS, 1, "keeps the fight"},
      {"on top, shrink", Way::Shrink, top, topRuns, 2.5f, false, 501, false, 0, 0, topS, 1, "keeps the fight"},
      {"on top, time-out", Way::TimeOut, top, topRuns, 2.5f, false, 500, false, 1.75f, 0, topS, -1, "opponent gets up"},
      {"underneath, pressed", Way::Press, under, underRuns, 2.5f, false, 500, false, 1.25f, 0, underS, 3,
       "breaks free"},
      {"underneath, shrink", Way::Shrink, under, underRuns, 2.5f, false, 500, false, 0, 0, underS, 3, "breaks free"},
      {"underneath, time-out", Way::TimeOut, under, underRuns, 2.5f, false, 501, false, 0, 0, underS, 3,
       "stays underneath"},
      {"get-up, pressed", Way::Press, getUp, getUpRuns, 10.0f, false, -1, false, 0, 0, upS, 1.5f, "player gets up"},
      {"get-up, time-out", Way::TimeOut, getUp, getUpRuns, 10.0f, false, -1, false, 0, 0, upS, 1.5f,
       "player stays down"},
  };
  for (const StruggleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier row's line could otherwise satisfy this row's transcript check.
    game::Transcript::Current().Clear();
    Fresh();
    for (auto* t : tackles) t->DelayTimeF = 0.0f;
    for (auto* f : {&player, &computer}) {
      // These are the values the endings write. Starting them at 0 or false lets a row tell an
      // ending that writes nothing from one that does.
      f->animator->SetInteger("SubmissionInt", 0);
      f->animator->SetBool("RejectTacle", false);
      f->animator->SetFloat("IdleFloat", 0.0f);
      f->health->life = 1000.0f;
      f->look->TimerFloat = 0.0f;
    }
    count->GettingUPStop = false;
    cameraScript->GroundBool = true;
    player.leftHand->GetGameObject().SetActive(true);

    c.start(*mini);
    ASSERT_TRUE(miniObject->ActiveSelf());
    ASSERT_TRUE(c.running(*mini));
    switch (c.way) {
      case Way::Press:
        Press(10);
        // Rows that the tenth press has already settled skip this. The clinch needs one shrink
        // step more, and the player's submission takes it and keeps running.
        if (c.running(*mini)) UntilShrink();
        break;
      case Way::Shrink:
        // Fills the bar without a press, so whatever happens next is the shrink step's doing and
        // not a press handler's.
        mini->CurrentSize = mini->IntervallGet;
        StepFrame();
        UntilShrink();
        break;
      case Way::TimeOut:
        // Stops 0.1 s before the limit to show the struggle still running, then goes 0.1 s past
        // it.
        StepSeconds(c.timeLimit - 0.1f);
        ASSERT_TRUE(c.running(*mini)) << "not before the time limit";
        StepSeconds(0.2f);
        break;
    }
    // Bar and struggle must end together: a bar left on screen without a struggle fails here, and
    // so does the reverse.
    EXPECT_EQ(miniObject->ActiveSelf(), c.shownAfter);
    EXPECT_EQ(c.running(*mini), c.shownAfter);
    if (c.submissionInt >= 0) {
      EXPECT_EQ(SubmissionInt(player), c.submissionInt);
      EXPECT_EQ(SubmissionInt(computer), c.submissionInt);
    } else {
      // The row reset this to 0, so 0 means that the ending left it alone.
      EXPECT_EQ(SubmissionInt(player), 0);
    }
    EXPECT_EQ(player.animator->GetBool("RejectTacle"), c.rejectTacle);
    EXPECT_EQ(computer.animator->GetBool("RejectTacle"), c.rejectTacle);
    // A refused takedown sets the flag on both fighters, whoever tried it, and gives both facing
    // components a 2 s timer.
    if (c.rejectTacle) {
      EXPECT_FLOAT_EQ(player.look->TimerFloat, 2.0f);
      EXPECT_FLOAT_EQ(computer.look->TimerFloat, 2.0f);
    }
    EXPECT_FLOAT_EQ(playerTackle->DelayTimeF, c.playerDelay);
    EXPECT_FLOAT_EQ(computerTackle->DelayTimeF, c.computerDelay);
    EXPECT_FLOAT_EQ(c.strength(*mini), c.strengthAfter);
    // Endings that close the bar share this clean-up: different idle values for the two fighters,
    // and the player's submission strength back at 1.
    if (!c.shownAfter) {
      EXPECT_FLOAT_EQ(player.animator->GetFloat("IdleFloat"), 0.3f);
      EXPECT_FLOAT_EQ(computer.animator->GetFloat("IdleFloat"), 0.7f);
      EXPECT_EQ(mini->Player1DmgMiniGame_Counter, 1);
    }
    if (*c.line != '\0') {
      EXPECT_TRUE(Logged(c.line)) << game::Transcript::Current().Text();
    }
  }
}

TEST_F(CornerMiniGameTest, ClinchEndsStopTheShakeAndTheHitboxes) {
  // Both endings have to clean up the same way, so the same checks run after a full bar and after
  // the 3.75 s limit.
  for (bool timeOut : {false, true}) {
    SCOPED_TRACE(timeOut ? "time-out" : "full bar");
    // Switched on first, so that finding it off later shows that the clinch's end did it.
    player.leftHand->GetGameObject().SetActive(true);
    mini->StartStay_Clinch_Attacker(1);
    EXPECT_TRUE(cameraAnimator->GetBool("CamShakeLoop"));
    EXPECT_FLOAT_EQ(mini->CompleteEventTime, 3.75f);
    if (timeOut) {
      StepSeconds(3.9f);
    } else {
      Press(10);
      UntilShrink();
    }
    EXPECT_FALSE(mini->Clich_Stay_Event);
    EXPECT_FALSE(cameraAnimator->GetBool("CamShakeLoop"));
    EXPECT_FALSE(player.leftHand->GetGameObject().ActiveSelf()) << "the controller's hitboxes off";
  }
}

TEST_F(CornerMiniGameTest, ThePlayersClinchHealsEveryPressTheComputersHealsEveryShrink) {
  player.health->life = 500.0f;
  player.health->DefenceValue = 1.0f;
  mini->ExtraRegenClinch = 0.1f;
  mini->StartStay_Clinch_Attacker(1);
  Press(3);
  // Half of 1000 / 150 for each press: three presses heal 10, from 500 to 510.
  EXPECT_NEAR(player.health->life, 500.0f + 3.0f * 0.5f * (1000.0f / 150.0f), 1e-3f);

  // The computer's clinch: a fuller bar weakens its regeneration.
  StepSeconds(4.0f);
  computer.health->life = 500.0f;
  mini->StartStay_Clinch_Attacker(0);
  Press(5);
  // The power is 1.25 with an empty bar and 0.75 after five presses, a loss of 0.1 a press; the
  // next shrink then heals 5 instead of about 8.3.
  EXPECT_FLOAT_EQ(mini->RegenPowerClinch_AI, 0.75f);
  UntilShrink();
  // Both the life gained and the running total are checked, because the total is what ends the
  // computer's clinch.
  EXPECT_NEAR(computer.health->life, 500.0f + 0.75f * 1000.0f / 150.0f, 1e-3f);
  EXPECT_NEAR(mini->Regend_Max_Life, 0.75f * 1000.0f / 150.0f, 1e-3f);
  // Mashing past a full bar leaves the computer a quarter of its healing, never a loss.
  Press(20);
  EXPECT_FLOAT_EQ(mini->RegenPowerClinch_AI, 0.25f);
  const float before = computer.health->life;
  UntilShrink();
  EXPECT_GT(computer.health->life, before);
}

// With no presses each step heals about 9.17. Sixteen steps make 146.7 and seventeen 155.8, the
// first total above the 150 that ends the clinch. Life starts at 100, so it stays far below its
// maximum meanwhile.
TEST_F(CornerMiniGameTest, TheComputersClinchEndsOnceItHealedFifteenPercent) {
  computer.health->life = 100.0f;
  computer.health->CriticalCounter = 10.0f;
  computer.health->CriticalDamageBool2 = true;  // no decay of the counter meanwhile
  mini->ExtraRegenClinch_Player2 = 0.1f;
  mini->ExtraClinchTimeF = 100.0f;  // only the regeneration can end it
  mini->StartStay_Clinch_Attacker(0);
  int shrinks = 0;
  // The bound of 50 steps stops the loop if the clinch never ends; the count check below then
  // fails.
  while (mini->Clich_Stay_Event && shrinks < 50) {
    UntilShrink();
    ++shrinks;
  }
  // 1.1 × 1.25 × 1000 / 150 a step: the 17th passes 15 % of 1000.
  EXPECT_EQ(shrinks, 17);
  EXPECT_FLOAT_EQ(mini->Regend_Max_Life, 0.0f) << "reset at the end";
  EXPECT_FALSE(miniObject->ActiveSelf());
  // Ending the clinch by healing also takes 4 off the computer's critical counter, from 10 to 6.
  EXPECT_FLOAT_EQ(computer.health->CriticalCounter, 6.0f);
  EXPECT_EQ(player.animator->GetInteger("SubmissionInt"), 500);
  EXPECT_FLOAT_EQ(playerTackle->DelayTimeF, 0.35f);
  EXPECT_FALSE(cameraAnimator->GetBool("CamShakeLoop"));
  EXPECT_TRUE(Logged("opponent lets go of the clinch"));
}

// A step multiplies the bar by one minus the share. For the first takedown the share is 0.085, so
// 5 falls to 4.575 and then to about 4.186; a step that subtracted a constant amount would fail
// the second check.
TEST_F(CornerMiniGameTest, EachShrinkRemovesAFixedShareOfTheBar) {
  struct Case {
    const char* name;
    std::function<void()> start;
    float share;  // removed per step
  };
  const Case cases[] = {
      {"takedown, strength 1", [&] { mini->StartMiniGameTackleDown(); }, 1.0f * 0.85f / 10.0f},
      {"clinch, strength 3", [&] { mini->StartStay_Clinch_Attacker(1); }, 3.0f * 0.75f / 10.0f},
      {"get-up, strength 1.5", [&] { mini->StartMiniGameGettingUpPlayer1(); }, 1.5f * 0.75f / 10.0f},
      {"player's submission, strength 4", [&] { mini->StartMiniGameDMG_Player1(); }, 4.0f * 0.85f / 10.0f},
  };
  // Set to 1 so that the shares depend only on the strength and the factors in the table.
  mini->HardTime = 1.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mini->ResetMiniBarAll();
    mini->Clich_Stay_Event = false;
    mini->GettingUpGroundBool = false;
    // Starting raises the strength first, so the names give the value after it: the clinch goes
    // from 2 to 3, the get-up from 0 to 1.5 and the submission from 1 to 4.
    c.start();
    // Half a bar, so neither a full nor an empty bar interferes with the two steps measured.
    mini->CurrentSize = 5.0f;
    UntilShrink();
    EXPECT_NEAR(mini->CurrentSize, 5.0f * (1.0f - c.share), 1e-4f);
    UntilShrink();
    EXPECT_NEAR(mini->CurrentSize, 5.0f * (1.0f - c.share) * (1.0f - c.share), 1e-4f);
  }
}

// Starts are repeated without waiting for an ending, because the strength changes at the start.
// The clinch begins at 2, climbs to 4 and wraps to 2; underneath begins at 4, falls to 1 and wraps
// to 4.
TEST_F(CornerMiniGameTest, StrengthsGrowAndShrinkOverAFight) {
  // The clinch: 3, 4, 2, 3.
  std::vector<int> clinches;
  for (int i = 0; i < 4; ++i) {
    mini->StartStay_Clinch_Attacker(1);
    clinches.push_back(mini->ClinchInt_Player_Clinch_Attacker);
  }
  EXPECT_EQ(clinches, (std::vector<int>{3, 4, 2, 3}));
  // Underneath: 3, 2, 1, 4, 3.
  std::vector<int> under;
  for (int i = 0; i < 5; ++i) {
    mini->StartContinueMiniGame_Player_On_Ground();
    under.push_back(mini->Player_On_Ground_Counter);
  }
  EXPECT_EQ(under, (std::vector<int>{3, 2, 1, 4, 3}));
  // Get-up: 1.5 more at every knock-down.
  mini->StartMiniGameGettingUpPlayer1();
  mini->StartMiniGameGettingUpPlayer1();
  EXPECT_FLOAT_EQ(mini->GettingUpStrength, 3.0f);
  // The player's takedowns: +1 an attempt, −2 a refusal, never below 0.
  mini->ResetMiniBarAll();
  mini->GettingUpGroundBool = false;
  mini->Clich_Stay_Event = false;
  std::vector<int> takedowns;
  for (int i = 0; i < 3; ++i) {
    mini->StartMiniGameTackleDown();
    takedowns.push_back(mini->I_TackledownCounter);
    // A won takedown keeps its raised strength, which gives 1, 2, 3. The fourth start makes it 4,
    // and the refusal brings it down to 2.
    Press(10);
  }
  mini->StartMiniGameTackleDown();
  StepSeconds(2.7f);
  takedowns.push_back(mini->I_TackledownCounter);
  // Starting from 1, the attempt makes 2 and the refusal takes it to exactly 0.
  mini->I_TackledownCounter = 1;
  mini->StartMiniGameTackleDown();
  StepSeconds(2.7f);
  takedowns.push_back(mini->I_TackledownCounter);
  EXPECT_EQ(takedowns, (std::vector<int>{1, 2, 3, 2, 0}));
  // The computer's takedowns: +1 a start; a press that fills the bar changes nothing.
  mini->AI_TackleDown();
  mini->AI_TackleDown();
  EXPECT_EQ(mini->AI_TackleStrength, 3);
  Press(10);
  EXPECT_EQ(mini->AI_TackleStrength, 3);
}

// In multiplayer the ground counter drops by a drawn amount, from 4 to 2 or 1 on the first start,
// instead of by one. The first value is remembered and used again whenever a drop would go below
// zero.
TEST_F(CornerMiniGameTest, MultiplayerStrengthsDrawAndMayGoNegative) {
  mini->Multiplayerbool = true;
  mini->Player_On_Ground_Counter = 4;
  mini->StartContinueMiniGame_Player_On_Ground();
  EXPECT_EQ(mini->GroundCounterStrenghtOfAI, 4) << "the first counter is the floor";
  EXPECT_TRUE(mini->Player_On_Ground_Counter == 2 || mini->Player_On_Ground_Counter == 1);
  for (int i = 0; i < 3; ++i) {
    mini->StartContinueMiniGame_Player_On_Ground();
    EXPECT_GE(mini->Player_On_Ground_Counter, 0) << "a negative result takes the floor";
  }
  // Ends the ground struggle by hand so that it does not run alongside the takedown started next.
  mini->PlayerPlayer_On_Ground = false;
  mini->I_TackledownCounter = 0;
  mini->StartMiniGameTackleDown();
  StepSeconds(2.7f);
  // The attempt raises 0 to 1 and the refusal takes more than that away; in single player the same
  // result would stop at 0.
  EXPECT_LT(mini->I_TackledownCounter, 0) << "no floor in multiplayer";
}

TEST_F(CornerMiniGameTest, TheTutorialHoldsTheBarLongerAndReportsItsSteps) {
  mini->TutorialBool = true;
  mini->StartMiniGameTackleDown();
  // The timer starts 100 s below zero and has to climb past the usual 2.5 s limit, which gives a
  // beginner time to read the hints.
  EXPECT_FLOAT_EQ(mini->EventTimer, -100.0f);
  StepSeconds(3.0f);
  EXPECT_TRUE(mini->PlayerTackleDown) << "about 100 s more";
  Press(10);
  mini->StartStay_Clinch_Attacker(1);
  // The tutorial holds the clinch, computer's takedown and underneath strengths at 0, and as the
  // drain is proportional to strength, their bars never shrink.
  EXPECT_EQ(mini->ClinchInt_Player_Clinch_Attacker, 0);
  mini->CurrentSize = 5.0f;
  UntilShrink();
  EXPECT_FLOAT_EQ(mini->CurrentSize, 5.0f) << "strength 0: no shrink";
  StepSeconds(4.0f);
  mini->AI_TackleDown();
  EXPECT_EQ(mini->AI_TackleStrength, 0);
  Press(10);
  mini->StartContinueMiniGame_Player_On_Ground();
  EXPECT_EQ(mini->Player_On_Ground_Counter, 0);
  Press(10);
  // Compared as a whole list, so a missing, extra or reordered report fails. The computer's
  // takedown adds no entry of its own.
  EXPECT_EQ(tutorial->calls,
            (std::vector<std::string>{"FreezeTutorial_TakeDown", "FreezeTutorial_Clinch", "EndOf_Clinch_Event_Tutorial",
                                      "FreezeGround_bottom_Clinch_Hints", "END_Ground"}));
}

// The player's hold does damage on every press and the computer's on every shrink step, so mashing
// hurts the opponent in one and is the way out of the other.
TEST_F(CornerMiniGameTest, SubmissionTicksPerPressAndPerShrink) {
  computerTackle->MultiplyDmgValue = -2.0f;
  playerTackle->MultiplyDmgValue = -2.0f;
  mini->ArmbarDmg_P1 = 5.0f;
  mini->ArmbarDmg_P2 = 4.0f;

  mini->ArmBarBool = true;
  mini->StartMiniGameDMG_Player1();
  EXPECT_FALSE(mini->ArmBarBool) << "the kind is used up";
  EXPECT_FLOAT_EQ(mini->Damage_Tick_Player2, 5.0f);
  // Per press: −2 × 5 × 1.1 = −11, raw −14, 70 % of it.
  Press(3);
  EXPECT_NEAR(computer.health->life, 1000.0f - 3.0f * 9.8f, 1e-3f);
  // With the three before, this makes 13 ticks of 9.8, or 127.4 life. The last three come after
  // the bar is full and still count.
  Press(10);
  EXPECT_TRUE(mini->Player1_DMG_MiniGame) << "a full bar does not end it";
  EXPECT_NEAR(computer.health->life, 1000.0f - 13.0f * 9.8f, 1e-3f);
  StepSeconds(5.2f);
  EXPECT_FALSE(mini->Player1_DMG_MiniGame);

  // Has to be set again because the previous start used it up.
  mini->ArmBarBool = true;
  mini->StartMiniGameDMG_Player2();
  EXPECT_FLOAT_EQ(mini->Damage_Tick_Player1, 4.0f);
  // Read after the first hold has ended, so only the two shrink steps below count: together they
  // take 16.52.
  const float before = player.health->life;
  UntilShrink();
  UntilShrink();
  // Per shrink: −2 × 4 × 1.1 = −8.8, raw −11.8, 70 % of it.
  EXPECT_NEAR(player.health->life, before - 2.0f * 8.26f, 1e-3f);
}

TEST_F(CornerMiniGameTest, AWonGetUpStopsTheCountALostOneLeavesItRunning) {
  mini->StartMiniGameGettingUpPlayer1();
  EXPECT_FLOAT_EQ(mini->CompleteEventTime, 10.0f);
  Press(10);
  EXPECT_TRUE(count->GettingUPStop);
  EXPECT_FALSE(miniObject->ActiveSelf());
  // Cleared by hand because the won get-up set it; otherwise the lost one could not be told apart.
  count->GettingUPStop = false;
  mini->StartMiniGameGettingUpPlayer1();
  // Half a bar, which is not enough, so the 10 s limit ends the struggle as a loss.
  Press(5);
  StepSeconds(10.2f);
  EXPECT_FALSE(count->GettingUPStop);
  EXPECT_FALSE(miniObject->ActiveSelf());
}

// The press count runs on to 12, while the height, which would be 120, is cut off at 100 both in
// the reported value and in the drawn image.
TEST_F(CornerMiniGameTest, APressAfterAFullBarKeepsItFull) {
  mini->StartMiniGameDMG_Player1();
  Press(12);
  EXPECT_FLOAT_EQ(mini->BarHeight(), 100.0f);
  EXPECT_FLOAT_EQ(Height(), 100.0f);
  EXPECT_FLOAT_EQ(mini->CurrentSize, 12.0f);
}

// With the shipped scene values the first takedown is won by mashing 8 times a second and lost
// at 3.
TEST_F(CornerMiniGameTest, ShippedValuesWinTheFirstTakedownAtEightPressesASecond) {
  const game::FightSceneValues v = game::FightSceneValues::Load();
  for (const auto& [rate, wins] : {std::pair{8.0f, true}, std::pair{3.0f, false}}) {
    SCOPED_TRACE(rate);
    Fresh();
    mini->IntervallGet = v.intervallGet;
    mini->Interval = v.interval;
    mini->HardTime = v.hardTime;
    mini->MaxSizeF = 100.0f;
    // Worked out again because the scene load derived it from the fixture's press count, and the
    // shipped one has just replaced that.
    mini->SizeMultiplicator = 100.0f / v.intervallGet;
    mini->StartMiniGameTackleDown();
    bool won = false;
    float next = 0.0f;
    const float start = engine::Time::GameTime();
    // The 3 s bound lies beyond the takedown's 2.5 s limit, so a struggle that is not won has time
    // to end by itself.
    while (mini->PlayerTackleDown && engine::Time::GameTime() - start < 3.0f) {
      if (engine::Time::GameTime() - start >= next) {
        mini->ButtonPushEnergy();
        // Adding to the planned time instead of the current one keeps frame rounding from slowing
        // the rate. At 8 a second a press falls due every 0.125 s, about 20 within the limit; at 3
        // a second there are about 8.
        next += 1.0f / rate;
        // Set only right after a press, so it is true just when that press ended the takedown; an
        // ending by the time limit leaves it false.
        won = !mini->PlayerTackleDown;
      }
      StepFrame();
    }
    EXPECT_EQ(won, wins);
    EXPECT_FALSE(mini->PlayerTackleDown);
  }
}

}  // namespace
