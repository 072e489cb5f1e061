#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "game/fight/HealthScript.h"
#include "game/fight/HitScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/SpawnScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/Controller.h"
#include "tests/game/support/FightSceneFixture.h"

namespace {

class FightSceneBlowTest : public ::testing::Test, public gametest::FightSceneFixture {};

// In the fight scene a jab started through the player's animator lands on the computer: the
// clip's curve carries the armed hitbox on the forearm bone into the computer's body collider.
TEST_F(FightSceneBlowTest, AJabThroughTheSceneLandsOnTheComputer) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  auto* spawn = OnController<game::SpawnScript>();
  ASSERT_NE(spawn, nullptr);
  engine::GameObject* p1 = spawn->Player1.Get();
  engine::GameObject* p2 = spawn->Player2.Get();
  auto* controls = OnController<game::Controller>();
  ASSERT_TRUE(driver.StepUntil([&] { return controls->Enabled(); }, 60.0f));
  // The computer stands still and never raises its guard here.
  auto* ai = p2->GetComponent<game::AICombat>();
  ai->SetEnabled(false);
  ai->Blockchance = 0.0f;
  auto* computer = p2->GetComponent<game::HealthScript>();
  const float lifeBefore = computer->life;
  auto* attacker = p1->GetComponent<game::InputScript>();
  // Out of reach at 2.2 m: the jab is thrown and misses.
  p2->GetTransform().SetPosition(p1->GetTransform().Position() + p1->GetTransform().Forward() * 2.2f);
  p1->GetComponent<engine::Animator>()->SetInteger("Attack", 1);
  driver.StepSeconds(0.8f);
  EXPECT_EQ(attacker->TotalPunchesStarted, 1);
  EXPECT_EQ(computer->MultiHitCounter, 0);
  // At 1.6 m, the computer's middle distance, it lands once.
  p2->GetTransform().SetPosition(p1->GetTransform().Position() + p1->GetTransform().Forward() * 1.6f);
  p1->GetComponent<engine::Animator>()->SetInteger("Attack", 1);
  ASSERT_TRUE(driver.StepUntil([&] { return computer->MultiHitCounter > 0; }, 1.0f));
  EXPECT_LT(computer->life, lifeBefore);
  EXPECT_EQ(p2->GetComponent<engine::Animator>()->GetInteger("Passiv"), 1);
  driver.StepSeconds(0.6f);
  EXPECT_EQ(computer->MultiHitCounter, 1);
  // Back in the attacks layer's rest state the attack is over and the idle pose varied.
  auto* animator = p1->GetComponent<engine::Animator>();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(3).IsName("New State"));
  EXPECT_EQ(animator->GetInteger("Attack"), 0);
  const float pose = animator->GetFloat("IdleFloat2") * 4.0f;
  EXPECT_FLOAT_EQ(pose, static_cast<float>(static_cast<int>(pose)));
  EXPECT_EQ(attacker->TotalPunchesStarted, 2);
  // Close in, at 0.7 m, the sweep starts inside the body and lands as well.
  p2->GetTransform().SetPosition(p1->GetTransform().Position() + p1->GetTransform().Forward() * 0.7f);
  animator->SetInteger("Attack", 1);
  ASSERT_TRUE(driver.StepUntil([&] { return computer->MultiHitCounter > 1; }, 1.0f));
  driver.StepSeconds(0.6f);
  EXPECT_EQ(computer->MultiHitCounter, 2);
}

}  // namespace
