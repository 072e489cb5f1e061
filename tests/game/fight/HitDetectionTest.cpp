/*
 * Checks how a blow lands: an attack arms a hitbox, a contact with the opponent's body spends that
 * arming, and the opponent loses life and is given a reaction. Most tests skip the clips and the
 * physics: they arm through AttackFunction, send the contact with Touch, or call PassivFunction
 * and PlayImpact directly, so each stage is checked alone. The last test drives the same path
 * through the animator and stepped time. The fight is started in the fixture's constructor, so
 * each test begins with both fighters in play.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "tests/game/fight/FightFixture.h"

namespace {

using gametest::FightFixture;

class HitDetectionTest : public FightFixture {
 protected:
  HitDetectionTest() { StartFight(); }

  engine::Collider& ComputerBody() { return *computer.body->GetComponent<engine::CapsuleCollider>(); }
  engine::Collider& PlayerBody() { return *player.body->GetComponent<engine::CapsuleCollider>(); }
  engine::Collider& Shape(game::HitScript* hit) {
    return *hit->GetGameObject().GetComponent<engine::CapsuleCollider>();
  }

  // Sends the TriggerEnter contact straight to the physics' receivers, hitbox shape first, so no
  // overlap or time step is needed. Whether the blow counts is then left to the hit script.
  void Touch(game::HitScript* hit, engine::Collider& other) {
    engine::Physics::SendContact(engine::ContactKind::TriggerEnter, Shape(hit), other);
  }
};

TEST_F(HitDetectionTest, AnArmedHandLandsOnceOnTheOpponentsBody) {
  player.input->AttackFunction(1);
  const float lifeBefore = computer.health->life;
  Touch(player.leftHand, ComputerBody());
  const float afterOne = computer.health->life;
  EXPECT_LT(afterOne, lifeBefore);
  // The landed contact itself clears the arming, which is why the second touch below changes
  // neither life nor the counter.
  EXPECT_FALSE(player.leftHand->HitCheckBool);
  EXPECT_FALSE(player.input->HittedEnemyBool);
  EXPECT_EQ(computer.animator->GetInteger("Passiv"), 1);
  EXPECT_EQ(computer.health->MultiHitCounter, 1);
  Touch(player.leftHand, ComputerBody());
  EXPECT_FLOAT_EQ(computer.health->life, afterOne) << "one arming, one hit";
  EXPECT_EQ(computer.health->MultiHitCounter, 1);
}

TEST_F(HitDetectionTest, OwnBodyAndDisarmedHitboxesLandNothing) {
  player.input->AttackFunction(1);
  Touch(player.leftHand, PlayerBody());
  EXPECT_EQ(computer.health->MultiHitCounter, 0);
  // A touch on the fighter's own body must not spend the arming, or a hand brushing its owner
  // would waste the attack.
  EXPECT_TRUE(player.leftHand->HitCheckBool);
  player.input->EndOfHitTrigger();
  // The object stays active after the hit window closes, so the next touch is refused for want of
  // arming and not because the hitbox is switched off.
  EXPECT_TRUE(player.leftHand->GetGameObject().ActiveSelf());
  Touch(player.leftHand, ComputerBody());
  EXPECT_EQ(computer.health->MultiHitCounter, 0);
  // The computer's hitboxes look for the player's body.
  computer.input->AttackFunction(5);
  Touch(computer.rightHand, ComputerBody());
  EXPECT_EQ(computer.health->MultiHitCounter, 0);
  Touch(computer.rightHand, PlayerBody());
  EXPECT_EQ(player.health->MultiHitCounter, 1);
}

// One row for PassivFunction: the attacker's reaction number and last attack, the defender's
// animator state and "Attack" value, then the "Passiv" value and layer 1 weight expected
// afterwards.
struct ReactionCase {
  const char* name;
  int passive;
  int lastAttack;
  const char* defenderState;
  int defenderAttack;
  int expectedPassiv;
  float expectedWeight;
};

TEST_F(HitDetectionTest, HitReactionTable) {
  const ReactionCase cases[] = {
      {"body blow on an idle defender", 40, 7, "idle", 0, 40, 1.0f},
      {"jab while the defender attacks", 1, 1, "idle", 1, 1, 0.5f},
      {"jab while the defender is elsewhere", 1, 1, "ExitAnim", 0, 1, 0.5f},
      {"kick always full weight", 9, 13, "ExitAnim", 0, 9, 1.0f},
      {"passive 15 leaves Passiv", 15, 1, "idle", 0, 77, 1.0f},
      {"passive 29 leaves Passiv", 29, 1, "idle", 0, 77, 1.0f},
      {"passive 30", 30, 1, "idle", 0, 30, 1.0f},
      {"passive 53", 53, 118, "idle", 0, 53, 1.0f},
      {"passive 43 leaves Passiv", 43, 1, "idle", 0, 77, 1.0f},
  };
  for (const ReactionCase& c : cases) {
    SCOPED_TRACE(c.name);
    computer.animator->Play(c.defenderState, 0, 0.0f);
    computer.animator->SetInteger("Attack", c.defenderAttack);
    // 77 is a marker that no row uses as its reaction, so reading 77 afterwards shows that
    // "Passiv" was not written.
    computer.animator->SetInteger("Passiv", 77);
    player.input->AttackInt_Passiv = c.passive;
    player.input->MyLastAttacKFunction = c.lastAttack;
    player.input->PassivFunction();
    EXPECT_EQ(computer.animator->GetInteger("Passiv"), c.expectedPassiv);
    // Attack 1 gets half weight when the defender has a non-zero "Attack" or is outside "idle";
    // attack 13 keeps 1.0 even in "ExitAnim".
    EXPECT_FLOAT_EQ(computer.animator->GetLayerWeight(1), c.expectedWeight);
  }
  // A dodge flag suppresses one reaction.
  player.input->NoPassivOnDodge = true;
  player.input->AttackInt_Passiv = 2;
  player.input->PassivFunction();
  // The 77 is still there from the last table row, whose reaction 43 leaves "Passiv" alone.
  EXPECT_EQ(computer.animator->GetInteger("Passiv"), 77);
  EXPECT_FALSE(player.input->NoPassivOnDodge);
}

TEST_F(HitDetectionTest, ImpactPicksTheBlockedSpecialOrBasicParticles) {
  auto make = [](const char* name) { return engine::GameObject::Create(name)->AddComponent<engine::ParticleSystem>(); };
  auto* basic = make("basic");
  auto* special = make("special");
  auto* blocked = make("blocked");
  player.leftHand->basicImpact = basic;
  player.leftHand->specialImpact = special;
  player.leftHand->blockedImpact = blocked;
  // All three systems are made the same way and none has played yet, so one starting count serves
  // for each.
  const int before = basic->PlayCount();
  // Blocked wins over special when both flags are true.
  player.leftHand->PlayImpact(true, true);
  EXPECT_EQ(blocked->PlayCount(), before + 1);
  player.leftHand->PlayImpact(false, true);
  EXPECT_EQ(special->PlayCount(), before + 1);
  player.leftHand->PlayImpact(false, false);
  EXPECT_EQ(basic->PlayCount(), before + 1);
  EXPECT_EQ(blocked->PlayCount(), before + 1);
  EXPECT_FALSE(basic->Loop());
  player.leftHand->basicImpact = nullptr;
  player.leftHand->PlayImpact(false, false);  // nothing to play
}

TEST_F(HitDetectionTest, ColliderOffDisarmsEverythingUntilOnAndArmedAgain) {
  player.input->AttackFunction(118);
  // Both "Attack" values are made non-zero so that the zeros below can only come from ColliderOff.
  computer.animator->SetInteger("Attack", 3);
  player.animator->SetInteger("Attack", 118);
  controls->ColliderOff();
  EXPECT_FALSE(player.rightLeg->HitCheckBool);
  EXPECT_FALSE(player.rightLeg->GetGameObject().ActiveSelf());
  EXPECT_FALSE(computer.leftLeg->GetGameObject().ActiveSelf());
  EXPECT_EQ(player.animator->GetInteger("Attack"), 0);
  EXPECT_EQ(computer.animator->GetInteger("Attack"), 0);

  auto* combat = computer.root->GetComponent<game::AICombat>();
  auto* movement = computer.root->GetComponent<game::AIMovement>();
  // Both AI settings are put in the opposite of the state ColliderON has to restore.
  combat->NoAttacksAIBool2 = true;
  movement->SetEnabled(false);
  controls->ColliderON();
  EXPECT_TRUE(player.rightLeg->GetGameObject().ActiveSelf());
  EXPECT_FALSE(player.rightLeg->HitCheckBool) << "switched on, not armed";
  EXPECT_FALSE(combat->NoAttacksAIBool2);
  EXPECT_TRUE(movement->Enabled());
  Touch(player.rightLeg, ComputerBody());
  EXPECT_EQ(computer.health->MultiHitCounter, 0);
}

// The whole path through the engine: "Attack" starts the jab clip, its event arms the left hand,
// its curve carries the hand into the computer's body and the physics step lands the hit.
TEST_F(HitDetectionTest, AJabStartedThroughTheAnimatorLandsThroughThePhysics) {
  const float lifeBefore = computer.health->life;
  player.animator->SetInteger("Attack", 1);
  ASSERT_TRUE(StepUntil([&] { return computer.health->MultiHitCounter > 0; }, 1.0f));
  EXPECT_LT(computer.health->life, lifeBefore);
  EXPECT_EQ(computer.animator->GetInteger("Passiv"), 1);
  EXPECT_EQ(player.input->TotalPunchesStarted, 1);
  EXPECT_FALSE(player.leftHand->HitCheckBool);
  // The clip ends the attack: "Attack" back to 0, and the hand lands nothing more.
  StepSeconds(0.6f);
  EXPECT_EQ(player.animator->GetInteger("Attack"), 0);
  // Counted on the attacker's side, where 1 means the rest of the clip added no second hit.
  EXPECT_EQ(player.input->RoundHits, 1);
}

}  // namespace
