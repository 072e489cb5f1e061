/*
 * Tests what one ground blow does to a fighter's health, animator, guard and the fight's ending.
 * The tests set up the defender, send the blow through Blow, then read back the state that
 * HealthScript, the animators, AICombat and the ending hold. Many run a table of cases against the
 * same two fighters, so each round first resets whatever the previous blow left behind. The
 * passivInt argument picks the kind of blow, and with it the reaction, the health floor and the
 * type of finish.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/fight/HealthScript.h"
#include "game/fight_controls/AICombat.h"
#include "tests/game/fight_controls/GrappleFixture.h"

namespace {

using gametest::GrappleFixture;

// The fight is started in the constructor, so every test body begins with it under way.
class GroundDamageTest : public GrappleFixture {
 protected:
  GroundDamageTest() {
    for (auto* h : {player.health, computer.health}) h->MaxStepsCounter = 10000;
    StartFight();
  }

  // The strength travels through the LifeFloat2 field and not as an argument, so it must be
  // written before the call. Damage is negative, and the call may change the field, as it does
  // when it caps the value.
  void Blow(game::HealthScript* defender, float lifeFloat2, int passivInt) {
    defender->LifeFloat2 = lifeFloat2;
    defender->Get_LifeGround(passivInt);
  }
};

// The input strength is negative, while both expected values are positive amounts. The combo
// fields belong to the attacker and the rest to the defender.
struct GroundCase {
  const char* name;
  bool onPlayer;
  float lifeFloat2;
  float defence;
  bool combo;
  int comboCounter;
  float extraDamage;
  float expectedLoss;
  float expectedRecoverable;
};

TEST_F(GroundDamageTest, DamageRecoverablePartAndCombos) {
  // The order of the steps shows in the numbers. The cap comes before the offset: -5000 becomes
  // -1700, then -1703, and 70 % of that is 1192.1. Combo and boost factors raise the loss but not
  // the recoverable part: counter 2 gives 16.1 × 2.1 = 33.81 with 14.95 still recoverable.
  const GroundCase cases[] = {
      // raw = −20 × 1 − 3 = −23: 70 % of it lost, 65 % of it recoverable.
      {"worked example", false, -20.0f, 1.0f, false, 0, 1.0f, 16.1f, 14.95f},
      {"the player takes no extra 5 %", true, -20.0f, 1.0f, false, 0, 1.0f, 16.1f, 14.95f},
      {"defence 0.5", false, -20.0f, 0.5f, false, 0, 1.0f, 9.1f, 8.45f},
      {"combo counter 1 doubles", false, -20.0f, 1.0f, true, 1, 1.0f, 32.2f, 14.95f},
      {"combo counter 2", false, -20.0f, 1.0f, true, 2, 1.0f, 33.81f, 14.95f},
      {"combo counter 3", false, -20.0f, 1.0f, true, 3, 1.0f, 40.25f, 14.95f},
      {"combo counter 4 has no factor", false, -20.0f, 1.0f, true, 4, 1.0f, 16.1f, 14.95f},
      {"damage boost", false, -20.0f, 1.0f, false, 0, 1.5f, 24.15f, 14.95f},
      {"a boost below 1 counts as 1", false, -20.0f, 1.0f, false, 0, 0.5f, 16.1f, 14.95f},
      {"no damage still costs the offset", false, 0.0f, 1.0f, false, 0, 1.0f, 2.1f, 1.95f},
      {"capped at -1700", false, -5000.0f, 1.0f, false, 0, 1.0f, 1192.1f, 1106.95f},
  };
  for (const GroundCase& c : cases) {
    SCOPED_TRACE(c.name);
    game::HealthScript* defender = c.onPlayer ? player.health : computer.health;
    game::InputScript* attacker = c.onPlayer ? computer.input : player.input;
    // A start life of 5000 keeps the largest loss, 1192.1, from ending the fight and puts the
    // recoverable cap at 2500, well above the largest expected 1106.95.
    defender->StartLife = 5000.0f;
    defender->life = 5000.0f;
    defender->RecorveryDamage = 0.0f;
    defender->DefenceValue = c.defence;
    defender->ExtraDamageForSomeTime = c.extraDamage;
    attacker->ComboBool = c.combo;
    attacker->ComboCounter = c.comboCounter;
    Blow(defender, c.lifeFloat2, 1);
    EXPECT_NEAR(5000.0f - defender->life, c.expectedLoss, 1e-2f);
    EXPECT_NEAR(defender->RecorveryDamage, c.expectedRecoverable, 1e-2f);
    EXPECT_TRUE(defender->LifeRegenBool) << "the recovery pauses";
    attacker->ComboBool = false;
  }
  // Reads what the last table row left in the field.
  EXPECT_FLOAT_EQ(computer.health->LifeFloat2, -1700.0f) << "stored capped";
}

TEST_F(GroundDamageTest, TheRecoverablePartIsCappedAtHalfTheStartLife) {
  // With a start life of 1000 the cap is 500. The blow would add 14.95 to 490 and reach 504.95, so
  // the cap has to cut it.
  computer.health->RecorveryDamage = 490.0f;
  Blow(computer.health, -20.0f, 2);
  EXPECT_FLOAT_EQ(computer.health->RecorveryDamage, 500.0f);
  // In the tutorial nothing becomes recoverable.
  player.health->TutorialBool = true;
  Blow(player.health, -20.0f, 1);
  EXPECT_FLOAT_EQ(player.health->RecorveryDamage, 0.0f);
}

TEST_F(GroundDamageTest, ReactionsByPassivInt) {
  struct Case {
    int passivInt;
    int passiv;
    int koInteger;
  };
  // Kinds 3 and 4 share a Passiv value but differ in KOInteger. For 700 and 500 the preset 0 and
  // 55 must survive, which shows that neither field is written.
  const Case cases[] = {{1, 130, 200}, {2, 131, 201}, {3, 132, 202}, {4, 132, 203}, {700, 0, 55}, {500, 0, 55}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.passivInt);
    computer.animator->SetInteger("Passiv", 0);
    computer.health->KOInteger = 55;
    Blow(computer.health, -1.0f, c.passivInt);
    EXPECT_EQ(computer.animator->GetInteger("Passiv"), c.passiv);
    EXPECT_EQ(computer.health->KOInteger, c.koInteger);
  }
  // Each ground blow on the player counts for the computer's special punches.
  auto* combat = computer.root->GetComponent<game::AICombat>();
  // Counted relative to the starting value, so the checks hold whatever the fight's start left
  // there. Kind 700 counts on the player just as kind 1 does.
  const int before = combat->SpecialAttackPunches;
  Blow(player.health, -1.0f, 1);
  Blow(player.health, -1.0f, 700);
  EXPECT_EQ(combat->SpecialAttackPunches, before + 2);
  Blow(computer.health, -1.0f, 1);
  EXPECT_EQ(combat->SpecialAttackPunches, before + 2);
  // Lying underneath, the computer counts the player's ground blows toward its escape; a
  // submission tick is no blow, and on top it counts none.
  combat->GroundBool2 = true;
  combat->AI_IsON_TOP_Ground_Bool = false;
  Blow(computer.health, -1.0f, 1);
  Blow(computer.health, -1.0f, 2);
  Blow(computer.health, -1.0f, 500);
  // Kinds 1 and 2 add one each and 500 adds none, which takes the count from before + 2 to before
  // + 4.
  EXPECT_EQ(combat->SpecialAttackPunches, before + 4);
  combat->AI_IsON_TOP_Ground_Bool = true;
  Blow(computer.health, -1.0f, 1);
  EXPECT_EQ(combat->SpecialAttackPunches, before + 4);
}

TEST_F(GroundDamageTest, HoldsStopAtFivePercentAndReleaseTheHold) {
  struct Case {
    const char* name;
    bool onPlayer;
    bool underneath;
    int passivInt;
    float expectedLife;
  };
  // Five percent of the start life of 1000 is 50. Each blow is strong enough to take 60 down to 0
  // where no floor applies, so the result is either 50 or 0. For the player the floor holds on top
  // and underneath, for the computer just underneath.
  const Case cases[] = {
      {"the player in a hold", true, false, 3, 50.0f},      {"the player underneath", true, true, 4, 50.0f},
      {"the computer underneath", false, true, 3, 50.0f},   {"the computer on top has no floor", false, false, 3, 0.0f},
      {"a mash tick has no floor", true, false, 500, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::HealthScript* defender = c.onPlayer ? player.health : computer.health;
    defender->life = 60.0f;
    // A finish in an earlier case sets this flag, and while it is set further blows are ignored.
    defender->DontCalcITonEndBool = false;
    (c.onPlayer ? playerTackle : computerTackle)->Player1_LAY_On_Ground_Bool = c.underneath;
    Blow(defender, -100.0f, c.passivInt);
    EXPECT_FLOAT_EQ(defender->life, c.expectedLife);
    (c.onPlayer ? playerTackle : computerTackle)->Player1_LAY_On_Ground_Bool = false;
    ending->WinnerBySubmission = false;
    ending->EndingOnGroundBool = false;
  }
}

TEST_F(GroundDamageTest, DoNotKnockHimOutLeavesTenOnce) {
  computer.health->DoNot_KO_HIM_Now = true;
  computer.health->life = 20.0f;
  // Unprotected, the blow would cost 103 × 0.7 = 72.1 and empty the 20 left. The flag stops life
  // at 10 and is used up, so the same blow then finishes him.
  Blow(computer.health, -100.0f, 1);
  EXPECT_FLOAT_EQ(computer.health->life, 10.0f);
  EXPECT_FALSE(computer.health->DoNot_KO_HIM_Now);
  EXPECT_FALSE(computer.health->DontCalcITonEndBool);
  Blow(computer.health, -100.0f, 1);
  EXPECT_FLOAT_EQ(computer.health->life, 0.0f);
  EXPECT_TRUE(computer.health->DontCalcITonEndBool);
}

TEST_F(GroundDamageTest, ABlockedGroundBlowCostsHealthButEndsNothing) {
  computer.animator->SetBool("BlockUp", true);
  computer.health->life = 5.0f;
  // The block lives in two places, the animator's BlockUp and the controls' BlockingUp, and a
  // broken guard has to clear both.
  controls->BlockingUp = true;
  Blow(computer.health, -20.0f, 1);
  EXPECT_LT(computer.health->life, 0.0f) << "kept below 0";
  EXPECT_FALSE(computer.health->DontCalcITonEndBool);
  EXPECT_FALSE(ending->TKO_Bool);
  EXPECT_EQ(computer.health->BlockCounter2, 1);
  EXPECT_EQ(computer.health->SuperGroundAttacks, 0) << "a blocked blow fills no meter";
  Blow(computer.health, -20.0f, 1);
  EXPECT_EQ(computer.health->BlockCounter2, 0) << "the guard breaks at the second";
  EXPECT_FALSE(computer.animator->GetBool("BlockUp"));
  EXPECT_FALSE(controls->BlockingUp);
  // The next unblocked blow ends the fight.
  Blow(computer.health, -1.0f, 1);
  // Life was already below 0 from the blocked blows, so even a strength of -1 is enough once the
  // guard is down.
  EXPECT_TRUE(computer.health->DontCalcITonEndBool);
  EXPECT_TRUE(ending->TKO_Bool);
}

TEST_F(GroundDamageTest, AnInjuredComputerKeepsItsGuardLonger) {
  computer.animator->SetBool("Injured", true);
  computer.animator->SetBool("BlockUp", true);
  computer.health->MinusBlockToWeak = 0;
  // An injured computer holds through three blocked blows and breaks at the fourth, where the
  // uninjured one breaks at the second.
  for (int i = 1; i <= 3; ++i) {
    Blow(computer.health, -1.0f, 2);
    EXPECT_TRUE(computer.animator->GetBool("BlockUp")) << i;
  }
  Blow(computer.health, -1.0f, 2);
  EXPECT_FALSE(computer.animator->GetBool("BlockUp"));
  EXPECT_EQ(computer.health->BlockCounter2, 4) << "not reset for the computer";
  // The injured player breaks at ExtraBlockInt + 2 and starts counting again.
  player.animator->SetBool("Injured", true);
  player.animator->SetBool("BlockUp", true);
  // The limit becomes 1 + 2 = 3, so two blows are held and the third breaks the guard.
  player.health->ExtraBlockInt = 1;
  Blow(player.health, -1.0f, 2);
  Blow(player.health, -1.0f, 2);
  EXPECT_TRUE(player.animator->GetBool("BlockUp"));
  Blow(player.health, -1.0f, 2);
  EXPECT_FALSE(player.animator->GetBool("BlockUp"));
  EXPECT_EQ(player.health->BlockCounter2, 0);
}

// In each row exactly one of tko, submission and ko is expected to be true.
struct FinishCase {
  const char* name;
  bool onPlayer;
  int passivInt;
  bool clinchIdle;
  bool comboMissed;
  bool tko;
  bool submission;
  bool ko;
};

TEST_F(GroundDamageTest, GroundFinishesWriteTheEnding) {
  // Kinds 1 and 2 end in a TKO, 3 and 500 in a submission. Kind 700 depends on the defender's
  // animator: a knockout in the clinch idle state, otherwise a submission.
  const FinishCase cases[] = {
      {"ground blow on the computer", false, 1, false, false, true, false, false},
      {"ground blow on the player", true, 2, false, false, true, false, false},
      {"hold on the computer on top", false, 3, false, false, false, true, false},
      {"mash tick on the player", true, 500, false, false, false, true, false},
      {"clinch strike", false, 700, false, false, false, true, false},
      {"clinch strike in the clinch idle", false, 700, true, false, false, false, true},
      {"combo finish", false, 1, false, true, true, false, false},
  };
  for (const FinishCase& c : cases) {
    SCOPED_TRACE(c.name);
    ending->TKO_Bool = ending->KO_Bool = ending->WinnerBySubmission = ending->EndingOnGroundBool = false;
    ending->Player1WinsBool = false;
    ending->SkipBool = false;
    game::HealthScript* defender = c.onPlayer ? player.health : computer.health;
    gametest::TestFighter& self = c.onPlayer ? player : computer;
    gametest::TestFighter& other = c.onPlayer ? computer : player;
    defender->DontCalcITonEndBool = false;
    defender->life = 5.0f;
    // These values, like the 9 in GroundInt below, are there to be overwritten: a field that the
    // finish should reset must not start at its expected value.
    defender->KOInteger = 0;
    defender->ComboInt = 17;
    defender->CriticalCounter = 7.0f;
    other.input->ComboMissedBool = c.comboMissed;
    self.animator->SetInteger("GroundInt", 9);
    other.animator->SetInteger("GroundInt", 9);
    self.animator->SetInteger("KO", 0);
    // Layer 2 is where the fixture added the clinch idle state. The frame stepped afterwards lets
    // the animator take up the played state before the blow looks at it.
    self.animator->Play(c.clinchIdle ? "ClinchIdleDefnder" : "New State", 2);
    StepFrame();
    engine::GameObject* groundBar = engine::GameObject::Create("GroundBar");
    (c.onPlayer ? playerTackle : computerTackle)->GroundBarGO = groundBar;
    // The finish of the previous case switches the look scripts and controls off, so they are
    // turned on again to show that this blow disables them.
    for (game::LookAtScript* look : {player.look, computer.look}) look->SetEnabled(true);
    controls->SetEnabled(true);

    Blow(defender, -100.0f, c.passivInt);
    EXPECT_TRUE(defender->DontCalcITonEndBool);
    EXPECT_FLOAT_EQ(defender->life, 0.0f);
    EXPECT_FLOAT_EQ(defender->CriticalCounter, 0.0f);
    EXPECT_EQ(ending->TKO_Bool, c.tko);
    EXPECT_EQ(ending->WinnerBySubmission, c.submission);
    EXPECT_EQ(ending->KO_Bool, c.ko);
    EXPECT_TRUE(ending->EndingOnGroundBool);
    // The winner is the fighter who did not take the blow.
    EXPECT_EQ(ending->Player1WinsBool, !c.onPlayer);
    EXPECT_EQ(self.animator->GetInteger("KO"), 1);
    EXPECT_EQ(self.animator->GetInteger("GroundInt"), 0);
    EXPECT_EQ(other.animator->GetInteger("GroundInt"), 0);
    EXPECT_FALSE(groundBar->ActiveSelf());
    EXPECT_FALSE(controls->Enabled());
    EXPECT_FALSE(player.look->Enabled());
    EXPECT_FALSE(computer.look->Enabled());
    EXPECT_FALSE(computer.root->GetComponent<game::AICombat>()->Enabled());
    other.input->ComboMissedBool = false;
    // A later blow changes nothing.
    Blow(defender, -100.0f, 1);
    EXPECT_FLOAT_EQ(defender->life, 0.0f);
    EXPECT_TRUE(Logged("Ground finish"));
    // Cleared so that the next case has to log its own finish.
    game::Transcript::Current().Clear();
  }
}

// The tutorial has no ending: a finish on the ground is logged and the lesson goes on.
TEST_F(GroundDamageTest, AGroundFinishInTheTutorialStartsNoEnding) {
  // The capture must exist before the blow, since it is what the last check searches for the
  // message.
  engine::LogCapture log;
  spawn->TutorialBool = true;
  computer.health->life = 5.0f;
  Blow(computer.health, -100.0f, 1);
  // The defender still counts as finished, although no winner is written.
  EXPECT_TRUE(computer.health->DontCalcITonEndBool);
  EXPECT_FALSE(ending->Player1WinsBool) << "the ending is not asked for";
  EXPECT_TRUE(log.Contains("Ground finish in the tutorial: no ending"));
}

TEST_F(GroundDamageTest, TheHealthBarFollowsUnblockedGroundBlows) {
  auto* bar = engine::GameObject::Create("LifeBar");
  bar->AddComponent<engine::RectTransform>()->SetSizeDelta({200.0f, 10.0f});
  computer.health->LifeBar = bar->AddComponent<engine::Image>();
  computer.health->My_LifeBar_Rect = bar->GetComponent<engine::RectTransform>();
  // At 0.2 per life point the full 1000 points match the bar's starting width of 200. After a loss
  // of 16.1 the width is 983.9 × 0.2 = 196.78.
  computer.health->LifePointMultiplicator = 0.2f;
  Blow(computer.health, -20.0f, 1);
  EXPECT_NEAR(bar->GetComponent<engine::RectTransform>()->SizeDelta().x, (1000.0f - 16.1f) * 0.2f, 1e-2f);
  EXPECT_TRUE(Logged("Ground: the opponent takes a ground blow"));
}

}  // namespace
