/*
 * Checks how the computer fighter picks standing strikes, supers, dodges, guards and follow-up
 * blows. Its choice shows up as the animator's "Attack" integer, where 0 means no strike, so the
 * tests read that value and set it back to 0 by hand between strikes. Timing tests step 0.01 s
 * frames through the driver, while the table tests set RandomAttack and call a decision method
 * directly. Random draws come from a scripted list that the fixture shares with the computer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "tests/game/support/FightAnimatorFixture.h"
#include "tests/game/support/GameContentFixture.h"
#include "tests/game/support/ScriptedAIRandom.h"

using engine::GameObject;

namespace {

// The computer's fighter with its striking, movement, health and facing, and the player's
// fighter; the draws are scripted.
class AICombatTest : public ::testing::Test {
 protected:
  AICombatTest() : driver(content.engine, 0.01f) {
    GameObject* player = GameObject::Create("Player1");
    playerAnimator = player->AddComponent<engine::Animator>();
    playerAnimator->SetController(gametest::FightController());
    player->AddComponent<game::InputScript>()->SetEnabled(false);
    GameObject* computer = GameObject::Create("Player2");
    animator = computer->AddComponent<engine::Animator>();
    animator->SetController(gametest::FightController());
    input = computer->AddComponent<game::InputScript>();
    input->SetEnabled(false);
    health = computer->AddComponent<game::HealthScript>();
    health->SetEnabled(false);
    health->StartEnergy = 100.0f;
    health->energy = 99.0f;
    look = computer->AddComponent<game::LookAtScript>();
    look->SetEnabled(false);
    movement = computer->AddComponent<game::AIMovement>();
    movement->SetEnabled(false);
    ai = computer->AddComponent<game::AICombat>();
    ai->Player1Animator = playerAnimator;
    ai->AIMovement = movement;
    ai->random = random;
    // Distance, energy and links are set before the first frame, so the computer never runs with
    // default values.
    SetDistance(1.0f);
    driver.StepFrame();  // the computer looks up its own components
  }

  // Movement and facing each hold their own distance, and both must agree or the computer would
  // see two different ranges at once.
  void SetDistance(float d) {
    movement->Distance = d;
    look->Distance = d;
  }

  // The attack ids the computer writes over some frames, each reset to 0 after it is seen (as
  // the attack's end would).
  std::vector<int> Attacks(float seconds) {
    std::vector<int> ids;
    // Adding 0.5 rounds to the nearest whole number. A float quotient just under 500 would
    // otherwise be cut to 499 frames.
    const int frames = static_cast<int>(seconds / 0.01f + 0.5f);
    for (int i = 0; i < frames; ++i) {
      driver.StepFrame();
      if (int id = animator->GetInteger("Attack"); id != 0) {
        ids.push_back(id);
        animator->SetInteger("Attack", 0);
      }
    }
    return ids;
  }

  gametest::GameContentFixture content;
  engine::HeadlessDriver driver;
  std::shared_ptr<gametest::ScriptedAIRandom> random = std::make_shared<gametest::ScriptedAIRandom>();
  engine::Animator* playerAnimator = nullptr;
  engine::Animator* animator = nullptr;
  game::InputScript* input = nullptr;
  game::HealthScript* health = nullptr;
  game::LookAtScript* look = nullptr;
  game::AIMovement* movement = nullptr;
  game::AICombat* ai = nullptr;
};

}  // namespace

TEST_F(AICombatTest, TheFirstCloseAttackComesWhenTheTimerPassesItsInterval) {
  random->ints = {3000};  // close roll 3: an uppercut without a follow-up
  // This frame runs before the timer is cleared, so the time measured below starts from exactly 0.
  driver.StepFrame();
  ai->AttackTimer = 0.0f;
  double first = -1.0;
  for (int i = 0; i < 300 && first < 0.0; ++i) {
    driver.StepFrame();
    // The frame with index i ends at (i + 1) x 0.01 s, so an attack on the very first frame counts
    // as 0.01 s.
    if (animator->GetInteger("Attack") != 0) first = (i + 1) * 0.01;
  }
  EXPECT_NEAR(first, 1.96, 0.015);
  EXPECT_EQ(animator->GetInteger("Attack"), 3);
  // With MoreAgressivF 2 the computer attacks on the first frame its animator allows.
  animator->SetInteger("Attack", 0);
  ai->MoreAgressivF = 2.0f;
  random->ints = {3000};
  driver.StepFrame();
  // The same draw gave 3 before and gives 6 now: the other hand's uppercut has an id three higher,
  // as with the jabs 1 and 4.
  EXPECT_EQ(animator->GetInteger("Attack"), 6);  // the hand alternates
}

TEST_F(AICombatTest, StaminaGatesTheMiddleAndLongAttacks) {
  SetDistance(1.4f);  // middle distance with 70 % stamina: no attack, the timer still resets
  health->energy = 70.0f;
  EXPECT_TRUE(Attacks(5.0f).empty());
  // After 5 s the timer would stand near 5 if a refused attack did not reset it.
  EXPECT_LT(ai->AttackTimer, 2.06f);
  SetDistance(1.8f);  // long distance with 90 % stamina: only jabs, alternating hands
  health->energy = 90.0f;
  const std::vector<int> jabs = Attacks(6.0f);
  // The loop below would pass on an empty list, so at least two jabs are required first; two are
  // also needed to see the hands alternate.
  ASSERT_GE(jabs.size(), 2u);
  for (std::size_t i = 0; i < jabs.size(); ++i) EXPECT_EQ(jabs[i], i % 2 == 0 ? 1 : 4);
}

TEST_F(AICombatTest, TheDecisionTablesThrowTheirStrikes) {
  struct Case {
    bool close;
    int roll;
    int attack;
  } cases[] = {
      {false, 1, 1}, {false, 2, 2},  {false, 3, 3}, {false, 5, 2}, {false, 6, 9},
      {false, 8, 1}, {false, 10, 0}, {true, 2, 2},  {true, 3, 3},  {true, 6, 9},
      {true, 10, 9}, {true, 11, 8},  {true, 12, 7}, {true, 17, 1}, {true, 21, 0},
  };
  for (const Case& c : cases) {
    animator->SetInteger("Attack", 0);
    // The hand used last decides between the two ids of a strike, so it is fixed for each row.
    // Rolls past the end of a table, such as 10 at middle distance or 21 close up, throw nothing.
    ai->LastPunchLeftBool = false;
    ai->RandomAttack = c.roll;
    c.close ? ai->CombatAI3() : ai->CombatAI();
    EXPECT_EQ(animator->GetInteger("Attack"), c.attack) << (c.close ? "close " : "middle ") << c.roll;
  }
}

TEST_F(AICombatTest, SupersComeFirstOnceEnoughBlowsLanded) {
  ai->SuperPunchesF = {105, 107};
  ai->SuperKicksF = {120};
  ai->superHitCounter = 6;
  // Roll 1 alone would throw a jab with id 1. Getting 105 shows that the super check comes before
  // the table.
  ai->RandomAttack = 1;
  ai->CombatAI();
  EXPECT_EQ(animator->GetInteger("Attack"), 105);
  EXPECT_EQ(ai->superHitCounter, 0);
  EXPECT_EQ(ai->SuperPunchesCounter, 1);
  // At 10 the next super comes from the kick list instead of the punch list, and it also sets
  // ComboBool.
  ai->superComboCounter = 10;
  ai->superHitCounter = 6;
  ai->CombatAI();
  EXPECT_EQ(animator->GetInteger("Attack"), 120);
  EXPECT_TRUE(input->ComboBool);
  ai->superHitCounter = 6;  // the hook of close roll 8 takes no super check
  ai->RandomAttack = 8;
  ai->LastPunchLeftBool = false;
  ai->CombatAI3();
  EXPECT_EQ(animator->GetInteger("Attack"), 2);
  ai->SuperPunchesF.clear();  // an empty list throws nothing and keeps the counters
  ai->RandomSuperHit();
  EXPECT_EQ(ai->superHitCounter, 6);
}

TEST_F(AICombatTest, TheCounterDodgesThreeTimesInElevenButNeverAKick) {
  ai->RandomAttack = 18;
  // A first draw of 8 dodges and 7 does not, which fits 8, 9 and 10 out of the eleven draws 0 to
  // 10.
  random->ints = {8, 2};
  ai->CombatAI_Counter2();
  EXPECT_TRUE(input->SuccesfullDodge);
  // The flag stays set until someone clears it, so it is reset here or the next check would read
  // the old dodge.
  input->SuccesfullDodge = false;
  random->ints = {7};
  ai->CombatAI_Counter2();
  EXPECT_FALSE(input->SuccesfullDodge);
  playerAnimator->SetInteger("Attack", 13);
  ai->AI_Dodge(1);
  EXPECT_FALSE(input->SuccesfullDodge);
  ai->noCounterAttacks = true;
  ai->RandomAttack = 19;
  ai->CombatAI_Counter2();
  EXPECT_EQ(animator->GetInteger("Attack"), 0);
}

TEST_F(AICombatTest, TheGuardChanceFollowsTheBlockChanceAndTheGuardDropsWhenThePlayerRaisesHis) {
  ai->CanBlockAgain = true;
  // The two extremes fix the comparison: at chance 0 even the lowest draw fails, and at 100 the
  // draw 99 passes.
  ai->Blockchance = 0.0f;
  random->ints = {0};
  ai->RandomBlock();
  EXPECT_FALSE(animator->GetBool("BlockUp"));
  ai->Blockchance = 100.0f;
  random->ints = {99};
  ai->RandomBlock();
  EXPECT_TRUE(animator->GetBool("BlockUp"));
  playerAnimator->SetBool("BlockUp", true);
  driver.StepFrame();
  EXPECT_FALSE(animator->GetBool("BlockUp"));
  SetDistance(3.0f);  // too far: no guard
  playerAnimator->SetBool("BlockUp", false);
  // The player's guard is down, CanBlockAgain is set and the draw is the lowest, so only the
  // distance of 3 can refuse the guard.
  ai->CanBlockAgain = true;
  random->ints = {0};
  ai->RandomBlock();
  EXPECT_FALSE(animator->GetBool("BlockUp"));
}

TEST_F(AICombatTest, AFollowUpThrowsItsSecondAndThirdBlow) {
  ai->RandomAttack = 1;
  random->ints = {5000};  // the third blow: id 5
  ai->CombatAI();
  EXPECT_EQ(animator->GetInteger("Attack"), 1);
  // The flag is set while the follow-up runs and must be false again once the third blow is out.
  EXPECT_TRUE(ai->NoMoreAttack);
  std::vector<int> seen;
  // 120 frames are 1.2 s, shorter than the 1.96 s before a first close attack, so no separate
  // strike should join the list.
  for (int i = 0; i < 120; ++i) {
    // Clearing before the step makes each value read afterwards a new blow. It also removes the
    // opening jab, which leaves 4 and 5.
    animator->SetInteger("Attack", 0);
    driver.StepFrame();
    if (int id = animator->GetInteger("Attack"); id != 0) seen.push_back(id);
  }
  EXPECT_EQ(seen, (std::vector<int>{4, 5}));
  EXPECT_FALSE(ai->NoMoreAttack);
}
