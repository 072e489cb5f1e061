/*
 * Drives the computer fighter's clinch check and ground decisions one 0.01 s frame at a time,
 * without a display. The fixture builds both fighters, switches off the scripts whose fields the
 * tests write by hand, and replaces the random source with a queue of draws. A test sets the
 * fields, queues a draw, steps a frame and then reads the counters, the timers or the new
 * transcript lines. One AICombat object serves a whole test and keeps its counters between cases,
 * so the tables put back what an earlier case may have changed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "game/common/Transcript.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/MidPosition.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Tackle.h"
#include "tests/game/support/FightAnimatorFixture.h"
#include "tests/game/support/GameContentFixture.h"
#include "tests/game/support/ScriptedAIRandom.h"

using engine::GameObject;

namespace {

// The computer's striking with the ring's middle zone, both fighters' health and facing and
// the player's style order holding one clinch chance; the draws are scripted. The computer's
// standing attacks are off, so only the clinch check and the ground decisions draw.
class AICombatGroundTest : public ::testing::Test {
 public:  // the case table's setters reach the fixture
  // The components and their links are in place before the StepFrame at the end, because that
  // frame does the lookups. A component added later would miss them.
  AICombatGroundTest() : driver(content.engine, 0.01f) {
    GameObject* player = GameObject::Create("Player1");
    playerAnimator = player->AddComponent<engine::Animator>();
    playerAnimator->SetController(gametest::FightController());
    player->AddComponent<game::InputScript>()->SetEnabled(false);
    playerHealth = player->AddComponent<game::HealthScript>();
    playerHealth->SetEnabled(false);
    playerHealth->SpecialGenerationList = {"K", "P", "CD", "K"};
    GameObject* computer = GameObject::Create("Player2");
    animator = computer->AddComponent<engine::Animator>();
    animator->SetController(gametest::FightController());
    input = computer->AddComponent<game::InputScript>();
    input->SetEnabled(false);
    auto* health = computer->AddComponent<game::HealthScript>();
    health->SetEnabled(false);
    health->StartEnergy = 100.0f;
    health->energy = 99.0f;
    look = computer->AddComponent<game::LookAtScript>();
    look->SetEnabled(false);
    auto* movement = computer->AddComponent<game::AIMovement>();
    movement->SetEnabled(false);
    movement->Distance = 1.0f;
    tackle = computer->AddComponent<game::Tackle>();
    tackle->AiBool = true;
    ring = GameObject::Create("RingMiddle")->AddComponent<game::MidPosition>();
    ring->PlayersInTheRing = 2;
    ai = computer->AddComponent<game::AICombat>();
    ai->Player1Animator = playerAnimator;
    ai->AIMovement = movement;
    ai->MidPositionScript = ring;
    // The fixture and the computer share this object, so a draw pushed by a test is the one the
    // next decision takes.
    ai->random = random;
    ai->NoAttacksAIBool2 = true;
    // With 50 the clinch roll is already at its 45 % limit, so draws below 4500 succeed.
    ai->RandomGroundF = 50.0f;
    ai->GroundFighterInt = 2;
    // The count has to be above this number: 6 blows make a ground special ready, 5 do not.
    ai->neededSpecialPunches = 5;
    look->Distance = 1.0f;
    // 31 is the lowest count that passes the punch gate for GroundFighterInt 2, as 30 is refused.
    input->TotalPunches = 31;
    driver.StepFrame();  // the computer looks up its own components and the player's health
  }

  // One frame of the clinch check with its timer just past ready; true when a clinch was tried (the
  // clinch itself starts, as a started clinch locks the next check out until it ends).
  bool CheckOnce(int roll) {
    ai->NoEventBool = false;  // an earlier clinch has ended
    look->Distance = 1.0f;
    // A try is seen as growth of this counter, so the result also holds when earlier tries have
    // already raised it.
    const int before = ai->ClinchTwice2;
    ai->NoEventBool = false;  // the last clinch has been released
    // The timer grows by 5 a second, so one frame of 0.01 s takes it from 19 to 19.05, just past
    // the limit.
    ai->GroundTimerF = 19.0f;
    random->ints.push_back(roll);
    driver.StepFrame();
    // A check that stops before its roll leaves the draw in the queue, where a later decision
    // would take it.
    random->ints.clear();
    return ai->ClinchTwice2 > before;
  }

  // One ground decision with the given draw (1499..2498 gives 1, 2499 and above 2).
  void GroundDecision(int draw) {
    ai->GroundBool2 = true;
    // One frame brings the timer to 0.46, past the 0.45 s interval, so the decision falls in
    // exactly the frame stepped here.
    ai->AttackTimer = 0.45f;
    random->ints.push_back(draw);
    driver.StepFrame();
    random->ints.clear();
  }

  // The content comes before the driver because members are built in declaration order and the
  // driver's constructor takes content.engine. Destruction runs the other way, so the driver goes
  // first.
  gametest::GameContentFixture content;
  engine::HeadlessDriver driver;
  std::shared_ptr<gametest::ScriptedAIRandom> random = std::make_shared<gametest::ScriptedAIRandom>();
  engine::Animator* playerAnimator = nullptr;
  engine::Animator* animator = nullptr;
  game::HealthScript* playerHealth = nullptr;
  game::InputScript* input = nullptr;
  game::LookAtScript* look = nullptr;
  game::MidPosition* ring = nullptr;
  game::Tackle* tackle = nullptr;
  game::AICombat* ai = nullptr;
};

// The transcript's lines from the given one on, joined.
std::string LinesFrom(std::size_t first) {
  // Callers note the line count before a step and pass it here, which leaves out what earlier
  // cases wrote. An index equal to the count gives an empty text.
  std::string text;
  const std::vector<std::string>& lines = game::Transcript::Current().Lines();
  for (std::size_t i = first; i < lines.size(); ++i) text += lines[i] + "\n";
  return text;
}

TEST_F(AICombatGroundTest, TheClinchCheckTriesOnlyWhenEveryConditionHolds) {
  // The two flags tell the stages of the check apart. A condition that fails before the punch gate
  // leaves the timer running, so the check is repeated on the next frame. One that fails after it
  // still costs the full wait, because the timer has already gone back to -30.
  struct Case {
    const char* what;
    // A lambda without captures converts to this plain function pointer, so each setter gets the
    // fixture as its argument.
    void (*set)(AICombatGroundTest&);
    bool tried;
    bool timerReset;  // the check passed the punch gate
  } cases[] = {
      {"all conditions hold", [](AICombatGroundTest&) {}, true, true},
      {"timer not past 19", [](AICombatGroundTest& t) { t.ai->GroundTimerF = 17.0f; }, false, false},
      {"one fighter outside the ring", [](AICombatGroundTest& t) { t.ring->PlayersInTheRing = 1; }, false, false},
      {"no middle zone", [](AICombatGroundTest& t) { t.ai->MidPositionScript = nullptr; }, false, false},
      {"an event runs", [](AICombatGroundTest& t) { t.ai->NoEventBool = true; }, false, false},
      {"a ground event started", [](AICombatGroundTest& t) { t.ai->GroundStartedBool = true; }, false, false},
      {"the player is in a hit reaction", [](AICombatGroundTest& t) { t.playerAnimator->Play("Hit", 2); }, false,
       false},
      {"too close (0.35)", [](AICombatGroundTest& t) { t.look->Distance = 0.35f; }, false, false},
      {"too far (1.4)", [](AICombatGroundTest& t) { t.look->Distance = 1.4f; }, false, false},
      {"just inside (1.39)", [](AICombatGroundTest& t) { t.look->Distance = 1.39f; }, true, true},
      {"30 blows landed", [](AICombatGroundTest& t) { t.input->TotalPunches = 30; }, false, false},
      {"60 blows for a poor ground fighter",
       [](AICombatGroundTest& t) {
         // For GroundFighterInt 1 the punch gate moves from 30 to 60 blows and stays strict: 60
         // fails and 61 passes.
         t.ai->GroundFighterInt = 1;
         t.input->TotalPunches = 60;
       },
       false, false},
      {"61 blows for a poor ground fighter",
       [](AICombatGroundTest& t) {
         t.ai->GroundFighterInt = 1;
         t.input->TotalPunches = 61;
       },
       true, true},
      {"end of the round", [](AICombatGroundTest& t) { t.ai->NotCloseToTheEndOfTheRound = true; }, false, true},
      {"no clinch chance in the style order",
       [](AICombatGroundTest& t) {
         t.playerHealth->SpecialGenerationList = {"K", "P", "CK"};
       },
       false, true},
      {"a clinch is barred", [](AICombatGroundTest& t) { t.ai->notmorenow = 1; }, false, true},
      {"tried this round already", [](AICombatGroundTest& t) { t.ai->NoTMoreThenOneClinchEvent2 = 1; }, false, true},
      {"tried twice this fight", [](AICombatGroundTest& t) { t.ai->ClinchTwice2 = 2; }, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A successful case leaves the event flag and both clinch counters changed, which would bar
    // the cases after it. Everything a setter may touch therefore goes back to a state in which
    // the check succeeds.
    ai->NoEventBool = false;
    ai->GroundStartedBool = false;
    ai->NotCloseToTheEndOfTheRound = false;
    ai->notmorenow = 0;
    ai->NoTMoreThenOneClinchEvent2 = 0;
    ai->ClinchTwice2 = 0;
    ai->GroundFighterInt = 2;
    ai->MidPositionScript = ring;
    ring->PlayersInTheRing = 2;
    look->Distance = 1.0f;
    input->TotalPunches = 31;
    playerHealth->SpecialGenerationList = {"K", "P", "CD", "K"};
    playerAnimator->Play("New State", 2);
    // With the timer at 0 this frame cannot reach the check, so the restored state settles without
    // using up a try.
    ai->GroundTimerF = 0.0f;
    random->ints.clear();
    driver.StepFrame();
    ai->GroundTimerF = 19.0f;
    // The setter runs after the defaults and after the timer is set, so it can override any of
    // them, as the 17.0 case does with the timer.
    c.set(*this);
    // Read after the setter, because one case sets the counter to 2 itself. Read earlier, that
    // change would look like a clinch.
    const int before = ai->ClinchTwice2;
    // 0 is the luckiest draw and passes at 50 %, so a refusal comes from the condition under test
    // and not from the roll.
    random->ints = {0};
    driver.StepFrame();
    EXPECT_EQ(ai->ClinchTwice2 > before, c.tried);
    // An exact comparison works here because -30 is assigned, not reached by adding up frames.
    EXPECT_EQ(ai->GroundTimerF == -30.0f, c.timerReset) << ai->GroundTimerF;
  }
}

// The draw must be below 100 times the percentage, which is cut to 45 first. At 20 % the limit is
// 2000, so 1999 passes and 2000 fails; at 70 % it is 4500. At 0 % even a draw of 0 fails.
TEST_F(AICombatGroundTest, TheClinchRollFollowsTheGroundPercentageUpTo45) {
  struct Case {
    float groundPercentage;
    int roll;
    bool tried;
  } cases[] = {
      {20, 1999, true},  {20, 2000, false}, {20, 0, true},     {50, 4499, true},
      {50, 4500, false}, {70, 4499, true},  {70, 9999, false}, {0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.groundPercentage) + " % with roll " + std::to_string(c.roll));
    ai->RandomGroundF = c.groundPercentage;
    // Both counters are cleared for each row, otherwise the limits per round and per fight would
    // refuse the later rows whatever the roll.
    ai->NoTMoreThenOneClinchEvent2 = 0;
    ai->ClinchTwice2 = 0;
    EXPECT_EQ(CheckOnce(c.roll), c.tried);
  }
}

TEST_F(AICombatGroundTest, AtMostOneClinchARoundAndTwoAFightFromTheCheck) {
  // Two chances in the style order still make one try.
  playerHealth->SpecialGenerationList = {"CD", "K", "CD"};
  EXPECT_TRUE(CheckOnce(0));
  EXPECT_EQ(ai->NoTMoreThenOneClinchEvent2, 1);
  EXPECT_EQ(ai->NO_Clinch_Counter2, 1);
  // The roll would succeed again, so it is the round's counter that refuses. Clearing that counter
  // by hand stands for the next round, while ClinchTwice2 carries on through the fight.
  EXPECT_FALSE(CheckOnce(0));          // same round
  ai->NoTMoreThenOneClinchEvent2 = 0;  // the next round
  EXPECT_TRUE(CheckOnce(0));
  ai->NoTMoreThenOneClinchEvent2 = 0;
  EXPECT_FALSE(CheckOnce(0));  // the fight's two are used
  EXPECT_EQ(ai->ClinchTwice2, 2);
  // The counters could be right while a second style entry starts another clinch, so the
  // transcript is counted as well.
  int started = 0;
  for (const std::string& line : game::Transcript::Current().Lines()) {
    if (line.find("Grapple: the opponent starts a clinch") != std::string::npos) ++started;
  }
  EXPECT_EQ(started, 2);
}

TEST_F(AICombatGroundTest, TheCheckRepeatsEveryFrameUntilItsConditionsHoldThenWaitsNineSeconds) {
  ai->GroundTimerF = 0.0f;
  look->Distance = 2.0f;  // out of reach: the timer keeps growing
  // 500 frames are 5 s, and 5 s at 5 a second give 25. The timer going past 19 shows that a failed
  // distance test does not reset it.
  for (int i = 0; i < 500; ++i) driver.StepFrame();
  EXPECT_NEAR(ai->GroundTimerF, 25.0f, 0.01f);
  look->Distance = 1.0f;
  random->ints = {9999};  // the roll fails, the timer resets anyway
  driver.StepFrame();
  EXPECT_EQ(ai->GroundTimerF, -30.0f);
  EXPECT_EQ(ai->ClinchTwice2, 0);
  // 49 s of timer at 5 a second: the next check comes 9.8 s later.
  random->ints.clear();
  int frames = 0;
  // The timer already stands at -30 on entry, so frames == 0 forces the first step. The loop then
  // ends at the next reset, or after 2000 frames if none comes.
  while (ai->GroundTimerF != -30.0f || frames == 0) {
    driver.StepFrame();
    if (++frames > 2000) break;
  }
  EXPECT_NEAR(frames * 0.01f, 9.8f, 0.02f);
}

TEST_F(AICombatGroundTest, TheTutorialHasNoClinchCheck) {
  ai->TutorialBool = true;
  EXPECT_FALSE(CheckOnce(0));
  EXPECT_EQ(ai->GroundTimerF, 19.0f);  // not even the timer runs
}

// On top, the draw picks hammer or elbow, and a ready one spends the blows and counts as a
// special. From underneath only choice 2 with enough blows can tie up, and only while the top
// fighter is idle or jabbing. Otherwise the blows are kept for a later decision.
TEST_F(AICombatGroundTest, EachGroundDecisionByPlaceChoiceAndReadiness) {
  struct Case {
    const char* what;
    bool onTop;
    int draw;
    int groundBlows;
    const char* playerState;
    bool tutorial;
    int blowsAfter;
    int topSpecialsAfter;
    // A null pointer means that no new line may contain "Ground" at all, which covers both the
    // strikes on top and the ground clinch.
    const char* action;  // the computer's grappling line, or none
  } cases[] = {
      {"on top, hammer ready", true, 1499, 6, "New State", false, 0, 1, "Ground: the opponent throws a right hammer"},
      {"on top, hammer not ready", true, 1499, 5, "New State", false, 5, 0, nullptr},
      {"on top, elbow ready", true, 2499, 6, "New State", false, 0, 1, "Ground: the opponent throws a right elbow"},
      {"on top, elbow not ready", true, 2499, 5, "New State", false, 5, 0, nullptr},
      {"underneath, ground clinch on an idle top fighter", false, 2499, 6, "IdleAttacker", false, 0, 0,
       "Ground clinch: the opponent ties up from underneath"},
      {"underneath, ground clinch during a right jab", false, 2499, 6, "Ground_RightJab", false, 0, 0,
       "Ground clinch: the opponent ties up from underneath"},
      {"underneath, ground clinch during a left jab", false, 2499, 6, "GroundLeftJab", false, 0, 0,
       "Ground clinch: the opponent ties up from underneath"},
      {"underneath in the tutorial: the blows are spent, no clinch", false, 2499, 6, "IdleAttacker", true, 0, 0,
       nullptr},
      {"underneath, ready but the top fighter busy", false, 2499, 6, "New State", false, 6, 0, nullptr},
      {"underneath, not ready", false, 2499, 5, "IdleAttacker", false, 5, 0, nullptr},
      {"underneath, choice 1 only strikes", false, 1499, 6, "IdleAttacker", false, 6, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ai->AI_IsON_TOP_Ground_Bool = c.onTop;
    ai->TutorialBool = c.tutorial;
    ai->SpecialAttackPunches = c.groundBlows;
    ai->Submission_ON_TopCounter = 0;
    // Both counters start each case at 0, so the expected line names the right hand whatever the
    // earlier cases threw.
    tackle->HammerCounter = tackle->ElbowCounter = 0;
    playerAnimator->Play(c.playerState, 2);
    // This frame lets the player's new state take effect before the decision reads it. The
    // transcript is measured after it, so its lines do not count.
    driver.StepFrame();
    const std::size_t before = game::Transcript::Current().Lines().size();
    GroundDecision(c.draw);
    EXPECT_EQ(ai->SpecialAttackPunches, c.blowsAfter);
    EXPECT_EQ(ai->Submission_ON_TopCounter, c.topSpecialsAfter);
    EXPECT_FALSE(ai->DeactivateGroundForNow);
    const std::string said = LinesFrom(before);
    if (c.action != nullptr) {
      EXPECT_NE(said.find(c.action), std::string::npos) << said;
    } else {
      EXPECT_EQ(said.find("Ground"), std::string::npos) << said;
    }
  }
}

// The comparison with neededSpecialPunches is strict: with 7 needed, 7 blows are refused and 8 are
// enough.
TEST_F(AICombatGroundTest, APoorGroundFighterNeedsMoreThanSevenBlows) {
  ai->AI_IsON_TOP_Ground_Bool = true;
  ai->neededSpecialPunches = 7;
  ai->SpecialAttackPunches = 7;
  GroundDecision(1499);
  EXPECT_EQ(ai->Submission_ON_TopCounter, 0);
  ai->SpecialAttackPunches = 8;
  GroundDecision(1499);
  EXPECT_EQ(ai->Submission_ON_TopCounter, 1);
}

TEST_F(AICombatGroundTest, AfterTheThirdSpecialOnAnIdlePlayerTheGroundDecisionsPause) {
  ai->AI_IsON_TOP_Ground_Bool = true;
  playerAnimator->Play("IdleDefender", 2);
  driver.StepFrame();
  for (int special = 1; special <= 3; ++special) {
    // Each special sets the blows back to 0, so they are refilled before every decision.
    ai->SpecialAttackPunches = 6;
    GroundDecision(special == 3 ? 2499 : 1499);
  }
  EXPECT_TRUE(ai->DeactivateGroundForNow);
  // The special count starts again from 0 when the pause begins, so the next pause takes three new
  // specials.
  EXPECT_EQ(ai->Submission_ON_TopCounter, 0);
  EXPECT_EQ(ai->SpecialAttackPunches, 0);
  // Paused: no timer, no decision, until the player's next takedown clears the pause.
  ai->SpecialAttackPunches = 6;
  ai->AttackTimer = 0.3f;
  // 100 frames are 1 s, more than two decision intervals. Without the pause the timer would pass
  // 0.45 after about 16 of them.
  for (int i = 0; i < 100; ++i) driver.StepFrame();
  EXPECT_FLOAT_EQ(ai->AttackTimer, 0.3f);
  EXPECT_EQ(ai->SpecialAttackPunches, 6);
  ai->DeactivateGroundForNow = false;
  ai->AttackTimer = 0.45f;
  // No draw is queued because hammer and elbow both spend the 6 blows, so either choice proves
  // that decisions run again.
  driver.StepFrame();
  EXPECT_EQ(ai->SpecialAttackPunches, 0);
}

TEST_F(AICombatGroundTest, NoPauseWhileThePlayerIsNotLyingIdleOrAfterFewerSpecials) {
  ai->AI_IsON_TOP_Ground_Bool = true;
  playerAnimator->Play("RightPunchDefender", 2);
  driver.StepFrame();
  // Starting at 1 makes the next special the second, one short of the three that a pause needs.
  ai->Submission_ON_TopCounter = 1;
  ai->SpecialAttackPunches = 6;
  GroundDecision(1499);  // the second special
  EXPECT_FALSE(ai->DeactivateGroundForNow);
  playerAnimator->Play("New State", 2);
  driver.StepFrame();
  ai->SpecialAttackPunches = 6;
  GroundDecision(1499);  // the third, the player not lying idle
  EXPECT_FALSE(ai->DeactivateGroundForNow);
  EXPECT_EQ(ai->Submission_ON_TopCounter, 3);
  playerAnimator->Play("LeftPunchDefender", 2);
  driver.StepFrame();
  // The third special spent the blows, so this decision cannot throw another and the count stays
  // at 3. The pause now depends on the player's state alone, and LeftPunchDefender counts as lying
  // idle.
  GroundDecision(1499);  // a plain strike: the pause test still runs
  EXPECT_TRUE(ai->DeactivateGroundForNow);
}

TEST_F(AICombatGroundTest, GroundDecisionsComeEvery045SecondsAndDropTheGuard) {
  ai->GroundBool2 = true;
  ai->AI_IsON_TOP_Ground_Bool = true;
  ai->AttackTimer = 0.0f;
  int decisions = 0;
  for (int i = 0; i < 100; ++i) {
    // Refilling the blows before each frame turns a count of 0 afterwards into the mark of one
    // decision. On top both choices spend them, so the draw does not matter.
    ai->SpecialAttackPunches = 6;
    driver.StepFrame();
    if (ai->SpecialAttackPunches == 0) ++decisions;
  }
  EXPECT_EQ(decisions, 2);  // at 0.46 s and 0.92 s
  animator->SetBool("BlockUp", true);
  // A direct call, without a frame, shows that the decision itself lowers the guard and clears the
  // block timer.
  ai->ON_GroundAI();
  EXPECT_FALSE(animator->GetBool("BlockUp"));
  EXPECT_EQ(ai->BlockTimer, 0.0f);
}

}  // namespace
