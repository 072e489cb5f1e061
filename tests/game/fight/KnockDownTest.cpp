#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/Quaternion.h"
#include "engine/ui/Text.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/presentation/CameraScript.h"
#include "tests/game/fight/FightFixture.h"
#include "tests/game/support/RecordingTutorial.h"

namespace {

using gametest::FightFixture;

class KnockDownTest : public FightFixture {
 protected:
  KnockDownTest() {
    count->Player1HealthScript = player.health;
    count->Player2HealthScript = computer.health;
    count->CountDownText = engine::GameObject::Create("CountText")->AddComponent<engine::Text>();
    countObject->SetActive(false);
    // The director puts the fighters back 1.2 m apart after a get-up.
    director->Player1 = player.root;
    director->Player2 = computer.root;
    director->StartPosPlayer1 = {0.0f, 0.0f, -1.5f};
    director->StartPosPlayer2 = {0.0f, 0.0f, 2.7f};
    director->StartRotationPlayer2 = {0.0f, 180.0f, 0.0f};
    computer.health->MaxStepsCounter = 5;
    player.health->MaxStepsCounter = 5;
    StartFight();
  }

  // One jab started through the player's animator; true when it landed (the player's landed
  // blows: the computer's counter-attack clears its own count of the hits taken).
  bool Jab() {
    const int before = player.input->RoundHits;
    player.animator->SetInteger("Attack", 1);
    const bool landed = StepUntil([&] { return player.input->RoundHits > before; }, 1.0f);
    StepUntil(
        [&] {
          return player.animator->GetInteger("Attack") == 0 &&
                 player.animator->GetCurrentAnimatorStateInfo(0).IsName("idle");
        },
        2.0f);
    return landed;
  }

  // Jabs until the computer falls (at most `limit` jabs).
  bool JabUntilDown(int limit) {
    for (int i = 0; i < limit && !computer.health->StopKnockDownAgain; ++i) {
      if (!Jab()) return false;
    }
    return computer.health->StopKnockDownAgain;
  }
};

TEST_F(KnockDownTest, CriticalEventMakesTheFighterInjuredForFiveSeconds) {
  auto* combat = computer.root->GetComponent<game::AICombat>();
  player.health->energy = 40.0f;
  computer.health->CriticalCounter = 4.9f;
  computer.health->NextPunchKO_Value = 2.0f;
  computer.health->LifeFloat2 = -5.0f;
  computer.health->GetLife2(nullptr);
  EXPECT_TRUE(computer.health->CriticalDamageBool2);
  EXPECT_FLOAT_EQ(computer.health->CriticalCounter, 5.0f);
  EXPECT_EQ(computer.health->InCriticalCounter, 1);
  EXPECT_TRUE(computer.animator->GetBool("Injured"));
  EXPECT_TRUE(combat->NoAttacksAIBool2);
  EXPECT_TRUE(computer.input->NoPunchesKnockedOn);
  EXPECT_FLOAT_EQ(player.health->energy, 90.0f) << "the attacker gains 50";

  // The player cannot fall into an event while the computer is in one.
  player.health->CriticalCounter = 10.0f;
  player.health->LifeFloat2 = -5.0f;
  player.health->GetLife2(nullptr);
  EXPECT_FALSE(player.health->CriticalDamageBool2);

  StepSeconds(5.1f);
  EXPECT_FALSE(computer.animator->GetBool("Injured"));
  EXPECT_FALSE(combat->NoAttacksAIBool2);
  EXPECT_TRUE(computer.health->CriticalDamageBool2);
  player.health->CriticalCounter = 6.0f;
  StepSeconds(1.0f);
  EXPECT_FALSE(computer.health->CriticalDamageBool2);
  EXPECT_FLOAT_EQ(computer.health->CriticalCounter, -5.0f) << "the limit less 10";
  EXPECT_NEAR(player.health->CriticalCounter, 2.0f, 0.5f) << "the opponent loses 4 (and decays)";
}

TEST_F(KnockDownTest, PlayersCriticalEventRaisesTheComputersAggressionAndTurnsTheCamera) {
  auto* cameraObject = engine::GameObject::Create("MainCam");
  auto* camera = cameraObject->AddComponent<game::CameraScript>();
  player.health->camScript = camera;
  auto* combat = computer.root->GetComponent<game::AICombat>();
  combat->MoreAgressivF = 30.0f;
  player.health->RageWhenYouAreInCritical = true;
  player.health->energy = 10.0f;
  player.health->CriticalCounter = 5.0f;
  player.health->LifeFloat2 = -5.0f;
  player.health->GetLife2(nullptr);
  ASSERT_TRUE(player.health->CriticalDamageBool2);
  EXPECT_FLOAT_EQ(combat->MoreAgressivF, 500.0f);
  EXPECT_TRUE(camera->CamRotatePlayer1);
  EXPECT_TRUE(controls->NoPunchesKnockedOn);
  EXPECT_TRUE(player.input->NoPunchesKnockedOn);
  EXPECT_FLOAT_EQ(player.health->energy, 35.0f) << "the in-critical rage gives 25";
  EXPECT_FLOAT_EQ(computer.health->ExtraDamageForSomeTime, 1.5f);
  StepSeconds(6.1f);
  EXPECT_FLOAT_EQ(combat->MoreAgressivF, 30.0f);
  EXPECT_FALSE(camera->CamRotatePlayer1);
  EXPECT_FALSE(controls->NoPunchesKnockedOn);
  EXPECT_FALSE(player.health->CriticalDamageBool2);
  EXPECT_FLOAT_EQ(computer.health->ExtraDamageForSomeTime, 1.0f);
}

TEST_F(KnockDownTest, ThreeBlowsOfValueTwoWhileInjuredKnockDown) {
  computer.animator->SetBool("Injured", true);
  computer.health->CriticalDamageBool2 = true;  // no new event
  engine::LogCapture log;
  for (int i = 0; i < 2; ++i) {
    computer.health->NextPunchKO_Value = 2.0f;
    computer.health->LifeFloat2 = -5.0f;
    computer.health->GetLife2(nullptr);
  }
  EXPECT_FLOAT_EQ(computer.health->InjuredKOF, 4.0f);
  EXPECT_FALSE(computer.health->StopKnockDownAgain);
  computer.health->NextPunchKO_Value = 2.0f;
  computer.health->KOInteger = 5;
  computer.health->GetLife2(nullptr);
  EXPECT_TRUE(computer.health->StopKnockDownAgain);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "KNOCK DOWN!"));
  EXPECT_EQ(roundPoints->ExtraMinuesPlayer2, 1);
  EXPECT_EQ(computer.animator->GetInteger("KO"), 4);
  EXPECT_FALSE(player.look->Enabled());
  EXPECT_FALSE(player.input->Enabled());
  EXPECT_FALSE(controls->Enabled());
  EXPECT_FALSE(computer.root->GetComponent<game::AIMovement>()->Enabled());

  // The count starts 2 s after the fall, at 4 for a defence of 5000.
  StepSeconds(2.1f);
  EXPECT_FALSE(count->PlayerLayDownBool);
  EXPECT_EQ(count->GettingUPInt, 4);
  EXPECT_EQ(computer.health->GettingUPMAx, 2);
  EXPECT_TRUE(countObject->ActiveSelf());
  EXPECT_FALSE(player.root->ActiveSelf()) << "the standing fighter is out of the picture";
  // A rotation of four zero components is the identity.
  EXPECT_TRUE(computer.root->GetTransform().Rotation() == engine::Quaternion::Identity());
  EXPECT_EQ(computer.root->GetTransform().Position(), engine::Vector3::Zero());

  // A further blow in the same fall knocks down nothing more.
  EXPECT_EQ(computer.health->GettingUPCounter, 1);
}

struct GetUpCase {
  float defence;
  int maxGetUps;
  int firstCount;
};

TEST_F(KnockDownTest, TheComputersGetUpCountsFollowItsDefence) {
  const GetUpCase cases[] = {{5000.0f, 2, 4}, {5001.0f, 3, 2}, {10000.0f, 3, 2}, {10001.0f, 4, 2}};
  for (const GetUpCase& c : cases) {
    SCOPED_TRACE(c.defence);
    computer.health->Defence = c.defence;
    computer.health->GettingUPCounter = 0;
    computer.health->StartRoutine(computer.health->GettingUpDelay());
    StepSeconds(2.05f);
    EXPECT_EQ(computer.health->GettingUPMAx, c.maxGetUps);
    EXPECT_EQ(count->GettingUPInt, c.firstCount);
    count->StopAllRoutines();
    player.root->SetActive(true);
  }
  // No defence: the previous maximum stays, and the count runs out at once.
  computer.health->Defence = 0.0f;
  computer.health->GettingUPMAx = 0;
  computer.health->GettingUPCounter = 0;
  computer.health->StartRoutine(computer.health->GettingUpDelay());
  StepSeconds(2.05f);
  EXPECT_EQ(count->GettingUPInt, 11);
  EXPECT_EQ(computer.health->GettingUPCounter, 1);
}

TEST_F(KnockDownTest, ThePlayerGetsUpWhenTheMiniGameIsWonAndTheFightRestarts) {
  player.animator->SetBool("Injured", true);
  player.health->CriticalDamageBool2 = true;
  player.health->CriticalCounter = 5.0f;
  for (int i = 0; i < 3; ++i) {
    player.health->NextPunchKO_Value = 2.0f;
    player.health->LifeFloat2 = -5.0f;
    player.health->GetLife2(nullptr);
  }
  EXPECT_EQ(roundPoints->ExtraMinuesPlayer1, 1);
  StepSeconds(2.1f);
  EXPECT_TRUE(count->PlayerLayDownBool);
  // Never counted out by itself here: the mini-game is won during the count.
  StepSeconds(3.0f);
  count->GettingUPStop = true;
  StepFrames(2);
  EXPECT_TRUE(count->endGettingUpP1);
  EXPECT_EQ(player.root->GetTransform().Parent(), nullptr);
  EXPECT_TRUE(player.health->StopKnockDownAgain) << "until the restart";
  const float counterBefore = player.health->CriticalCounter;
  StepSeconds(6.1f);
  EXPECT_FALSE(player.health->StopKnockDownAgain);
  EXPECT_TRUE(computer.root->ActiveSelf());
  EXPECT_FALSE(countObject->ActiveSelf());
  EXPECT_FALSE(controls->Enabled()) << "full control only after the bell";
  StepSeconds(1.5f);
  EXPECT_TRUE(controls->Enabled());
  EXPECT_TRUE(player.input->Enabled());
  EXPECT_TRUE(computer.look->Enabled());
  EXPECT_FALSE(player.health->CriticalDamageBool2);
  EXPECT_LT(player.health->CriticalCounter, counterBefore - 8.0f) << "8 less, then one decay";
  EXPECT_GE(player.health->CriticalCounter, 0.0f);
  EXPECT_FLOAT_EQ(player.animator->GetLayerWeight(4), 1.0f);
  EXPECT_FALSE(ending->TKO_Bool);
}

// The restart after a get-up tells the tutorial 6 s on, and only while the fighter that got up
// is in tutorial mode.
TEST_F(KnockDownTest, TheRestartReportsTheCriticalEndToTheTutorialInTutorialMode) {
  auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<gametest::RecordingTutorial>();
  for (game::HealthScript* h : {player.health, computer.health}) h->Tutorial_GO = &tutorial->GetGameObject();
  computer.health->GetUpGround();
  StepSeconds(8.0f);
  EXPECT_EQ(tutorial->Count("CriticalEventEnd2"), 0) << "not in tutorial mode";

  computer.health->TutorialBool = true;
  computer.health->GetUpGround();
  StepSeconds(5.9f);
  EXPECT_EQ(tutorial->Count("CriticalEventEnd2"), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(tutorial->Count("CriticalEventEnd2"), 1);
  EXPECT_TRUE(computer.root->ActiveSelf());
  StepSeconds(2.0f);
  EXPECT_EQ(tutorial->Count("CriticalEventEnd2"), 1);
}

// The computer is knocked down by jabs started through the animator, gets up at 4 and at 8, and
// is counted out after its third knock-down.
TEST_F(KnockDownTest, ComputerFallsThreeTimesAndIsCountedOut) {
  // The fixture's one clip is the jab: it carries a heavy blow's knock-out value here, so that
  // three landed blows of one critical event knock down.
  player.input->MoveList[1]->KnockoutValue = 2.0f;
  // First jab: its damage and the attacker's charge follow the formulas.
  ASSERT_TRUE(Jab());
  EXPECT_NEAR(computer.health->life, 1000.0f - 42.0f * 0.7f * (1.333f - 1.0f / 3.0f) * 0.666f, 1e-3f);
  EXPECT_LT(player.health->energy, 105.0f);

  const int getUps[] = {4, 8};
  for (int fall = 0; fall < 3; ++fall) {
    SCOPED_TRACE("knock-down " + std::to_string(fall + 1));
    ASSERT_TRUE(JabUntilDown(12));
    ASSERT_TRUE(StepUntil([&] { return countObject->ActiveSelf(); }, 3.0f));
    if (fall < 2) {
      EXPECT_EQ(count->GettingUPInt, getUps[fall]);
      ASSERT_TRUE(StepUntil([&] { return count->GettingUPStop; }, 12.0f));
      EXPECT_EQ(count->CountDownText->GetText(), std::to_string(getUps[fall]));
      // The restart: 6 s, then the bell 1.5 s later.
      ASSERT_TRUE(StepUntil([&] { return controls->Enabled() && player.input->Enabled(); }, 9.0f));
      EXPECT_FALSE(computer.health->StopKnockDownAgain);
      EXPECT_NEAR(computer.root->GetTransform().Position().z, 1.2f, 1e-3f);
      // Let the critical event of this fall run out before the next.
      StepUntil([&] { return !computer.health->CriticalDamageBool2; }, 8.0f);
    } else {
      EXPECT_EQ(count->GettingUPInt, 11);
      ASSERT_TRUE(StepUntil([&] { return computer.health->DontCalcITonEndBool; }, 14.0f));
    }
  }
  EXPECT_EQ(count->CountDownText->GetText(), "OUT");
  EXPECT_TRUE(ending->TKO_Bool);
  EXPECT_TRUE(ending->EndingOnGroundBool);
  EXPECT_TRUE(ending->Player1WinsBool);
  EXPECT_FALSE(ending->KO_Bool);
  EXPECT_EQ(computer.health->GettingUPCounter, 3);
  EXPECT_EQ(roundPoints->ExtraMinuesPlayer2, 3);
  EXPECT_FALSE(controls->Enabled());
  EXPECT_GT(computer.health->life, 0.0f);
}

}  // namespace
