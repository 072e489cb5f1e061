/*
 * Runs the computer fighter's movement in a headless engine and checks the step flag, block
 * chance, timer and guard it leaves behind. Each test sets stamina, distance, ring position and
 * scripted random draws, forces a decision with Decide, then reads the animator's step bools back
 * through StepsSet. The neighbouring components are switched off, so their fields hold what the
 * test writes and act as plain inputs or outputs of the movement. Timing tests count 0.01 s frames
 * instead, because the movement does its work on every fifth frame.
 */
#include "game/fight_controls/AIMovement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Transform.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight_controls/AICombat.h"
#include "tests/game/support/FightAnimatorFixture.h"
#include "tests/game/support/GameContentFixture.h"
#include "tests/game/support/ScriptedAIRandom.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// StepsSet scans these names in this order, so its result follows the list. A step bool missing
// from here could be set without any test noticing.
const std::vector<std::string> kSteps = {"StepForward", "StepBackward",   "StepLeft",
                                         "StepRight",   "BigStepForward", "BigStepBackward",
                                         "BigStepLeft", "BigStepRight",   "BigStepBackwardSkilled"};

// The computer's fighter with its movement, striking (for the block chance), health and facing,
// the player's fighter and the ring's centre; the draws are scripted.
class AIMovementTest : public ::testing::Test {
 protected:
  // The driver takes content.engine, so content has to be declared before driver: members are
  // built in declaration order. The 0.01 s frame is what turns five frames into the 0.05 s the
  // timer test expects.
  AIMovementTest() : driver(content.engine, 0.01f) {
    player = GameObject::Create("Player1");
    playerInput = player->AddComponent<game::InputScript>();
    playerInput->SetEnabled(false);
    middle = GameObject::Create("RingMiddle");
    computer = GameObject::Create("Player2");
    animator = computer->AddComponent<engine::Animator>();
    animator->SetController(gametest::FightController());
    input = computer->AddComponent<game::InputScript>();
    input->SetEnabled(false);
    health = computer->AddComponent<game::HealthScript>();
    health->SetEnabled(false);
    health->StartEnergy = 100.0f;
    // One below the starting 100, the same value the fresh rows of the decision table use.
    health->energy = 99.0f;
    look = computer->AddComponent<game::LookAtScript>();
    look->SetEnabled(false);
    combat = computer->AddComponent<game::AICombat>();
    combat->SetEnabled(false);
    movement = computer->AddComponent<game::AIMovement>();
    movement->AI_AnimC = animator;
    movement->OtherPlayer = player;
    movement->RingMiddle = &middle->GetTransform();
    // The value a normal guard puts back into Blockchance; the tests zero that field first and
    // look for 30 afterwards.
    movement->StartBlockChance = 30.0f;
    // Movement and test share this object, so refilling its list between decisions reaches the
    // movement without assigning it again.
    movement->random = random;
  }

  // The player at the origin, the computer `distance` ahead, the ring's centre `fromMiddle` to
  // the computer's side.
  void Place(float distance, float fromMiddle) {
    player->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 0.0f));
    computer->GetTransform().SetPosition(Vector3(0.0f, 0.0f, distance));
    // Place(1, 3) puts the computer at (0, 0, 1) and the centre at (3, 0, 1): exactly 3 from the
    // computer, whatever the distance to the player.
    middle->GetTransform().SetPosition(Vector3(fromMiddle, 0.0f, distance));
    // The facing component is disabled, so the distance the movement reads from it has to be
    // written by hand to match the positions.
    look->Distance = distance;
  }

  // Runs the frames up to the next decision, its wait already passed.
  void Decide() {
    // Far beyond the 0.65 s a decision waits for, so only the frame count still decides when it
    // happens.
    movement->Timer = 10.0f;
    // Four frames counted already make the very next one the fifth, the one on which the movement
    // works.
    movement->notEveryFrame = 4;
    driver.StepFrame();
  }

  // Returns every step bool that is on, not just the first. Comparing it with a one-element list
  // therefore also fails when a second step is left set.
  std::vector<std::string> StepsSet() const {
    std::vector<std::string> set;
    for (const std::string& s : kSteps) {
      if (animator->GetBool(s)) set.push_back(s);
    }
    return set;
  }

  gametest::GameContentFixture content;
  engine::HeadlessDriver driver;
  std::shared_ptr<gametest::ScriptedAIRandom> random = std::make_shared<gametest::ScriptedAIRandom>();
  GameObject* player = nullptr;
  GameObject* computer = nullptr;
  GameObject* middle = nullptr;
  game::InputScript* playerInput = nullptr;
  engine::Animator* animator = nullptr;
  game::InputScript* input = nullptr;
  game::HealthScript* health = nullptr;
  game::LookAtScript* look = nullptr;
  game::AICombat* combat = nullptr;
  game::AIMovement* movement = nullptr;
};

// One decision per row. The first draw is the roll that picks a group of moves, and the second,
// where there is one, picks the move inside it: in these rows 1000 gives option 0, 2000 gives 1,
// 3498 gives 2 and 8498 gives 7.
TEST_F(AIMovementTest, EachSituationTakesItsStep) {
  struct Case {
    const char* what;
    float stamina;
    float distance;
    // The rows use 0 or 1 for near the centre and 3 for off it, where backing away turns into a
    // sideways step.
    float fromMiddle;
    bool playerHurt;
    bool skilled;
    std::vector<int> draws;
    const char* step;
  } cases[] = {
      {"fresh and far", 99, 3.0f, 0, false, false, {}, "BigStepForward"},
      {"fresh and closing", 99, 2.2f, 0, false, false, {}, "StepForward"},
      {"in range, roll 1", 99, 1.0f, 0, false, false, {1}, "StepRight"},
      {"in range, roll 3", 99, 1.0f, 0, false, false, {3}, "StepLeft"},
      {"roll 2, not yet close", 99, 1.5f, 0, false, false, {2}, "StepForward"},
      {"roll 2, close: rotation 0", 99, 1.0f, 0, false, false, {2, 1000}, "StepRight"},
      {"roll 19, close: rotation 1 near the centre", 99, 1.0f, 1, false, false, {19, 2000}, "StepBackward"},
      {"roll 19, close: rotation 1 off the centre", 99, 1.0f, 3, false, false, {19, 2000}, "StepLeft"},
      {"roll 25 never drawn, 23: rotation 7", 99, 1.0f, 0, false, false, {23, 8498}, "StepLeft"},
      {"roll 8: escape back", 99, 1.0f, 1, false, false, {8, 1000}, "BigStepBackward"},
      {"roll 8: skilled escape back", 99, 1.0f, 1, false, true, {8, 1000}, "BigStepBackwardSkilled"},
      {"roll 8: escape 0 off the centre", 99, 1.0f, 3, false, false, {8, 1000}, "BigStepLeft"},
      {"roll 11: escape 1", 99, 1.0f, 1, false, false, {11, 2000}, "BigStepRight"},
      {"roll 24: escape 2", 99, 1.0f, 1, false, false, {24, 3498}, "BigStepLeft"},
      {"roll 13: escape at a hurt player", 99, 1.0f, 1, true, false, {13, 2000}, "BigStepForward"},
      {"roll 9: defensive 0", 99, 1.0f, 1, false, false, {9, 1000}, "StepLeft"},
      {"roll 12: defensive 3 near the centre", 99, 1.0f, 1, false, false, {12, 4000}, "StepBackward"},
      {"roll 12: defensive 3 at a hurt player", 99, 1.0f, 1, true, false, {12, 4000}, "StepForward"},
      {"roll 22: defensive 4 off the centre", 99, 1.0f, 3, false, false, {22, 5498}, "StepRight"},
      {"roll 20 near the centre", 99, 1.0f, 1, false, false, {20}, "StepBackward"},
      {"roll 20 off the centre", 99, 1.0f, 3, false, false, {20}, "StepRight"},
      {"tired and far", 20, 2.5f, 1, false, false, {}, "BigStepForward"},
      {"tired near the centre", 30, 2.0f, 1, false, false, {}, "BigStepBackward"},
      {"tired near the centre, skilled", 20, 2.0f, 1, false, true, {}, "BigStepBackwardSkilled"},
      {"tired off the centre", 20, 2.0f, 3, false, false, {}, "BigStepRight"},
      {"tired at a hurt player", 20, 2.0f, 1, true, false, {}, "BigStepForward"},
      {"tired off the centre at a hurt player", 20, 2.0f, 3, true, false, {}, "BigStepForward"},
  };
  for (const Case& c : cases) {
    // Clears the previous row's step, which would otherwise show up beside the new one.
    movement->ResetMovement();
    health->energy = c.stamina;
    playerInput->NoPunchesKnockedOn = c.playerHurt;
    movement->BigStepBackward_Bool = c.skilled;
    random->ints.assign(c.draws.begin(), c.draws.end());
    // Zeroed so that the 30 checked below can only come from this decision.
    combat->Blockchance = 0.0f;
    Place(c.distance, c.fromMiddle);
    Decide();
    EXPECT_EQ(StepsSet(), std::vector<std::string>{c.step}) << c.what;
    // A draw left over means the decision took a branch with fewer rolls than the row describes,
    // even if the step happens to match.
    EXPECT_TRUE(random->ints.empty()) << c.what;
    // The tired rows, at stamina 20 and 30, make no claim about the block chance.
    if (c.stamina > 30) {
      EXPECT_EQ(combat->Blockchance, 30.0f) << c.what;
    }
    EXPECT_FLOAT_EQ(movement->Distance, c.distance) << c.what;
  }
}

// The draw is read in hundredths, so 44 becomes 0.44 and moves the limit between closing and far
// outwards by that much.
TEST_F(AIMovementTest, ADefensiveOpponentKeepsItsExtraDistance) {
  movement->DefensivBool = true;
  Place(2.9f, 0.0f);
  random->ints = {44};  // 0.44 more: 2.9 is only closing
  Decide();
  EXPECT_FLOAT_EQ(movement->RandomDistance, 0.44f);
  EXPECT_EQ(StepsSet(), std::vector<std::string>{"StepForward"});
  // No extra distance this time, so 2.9 counts as far again. Nothing resets the movement in
  // between, so the single big step also shows that the decision cleared the earlier StepForward.
  random->ints = {0};
  Decide();
  EXPECT_EQ(StepsSet(), std::vector<std::string>{"BigStepForward"});
}

// At step counter 0 a draw of 800 still gives the full guard and 801 does not; at counter 100 a
// draw of 701 already fails, so the counter lowers the limit. In range a first draw comes before
// the guard draw.
TEST_F(AIMovementTest, AHurtComputerCoversUp) {
  struct Case {
    const char* what;
    float distance;
    int stepCounter;
    std::vector<int> draws;
    float blockChance;
    float extraTime;  // from 0.5 before the decision
  } cases[] = {
      {"far, full guard", 3.0f, 0, {800}, 100.0f, 2.0f},
      {"far, normal guard", 3.0f, 0, {801}, 30.0f, 0.5f},
      {"far, a critical event later", 3.0f, 100, {701}, 30.0f, 0.5f},
      {"closing, full guard", 2.2f, 0, {0}, 100.0f, 0.5f},
      {"closing, normal guard", 2.2f, 0, {999}, 30.0f, 0.5f},
      {"in range, full guard", 1.0f, 0, {5, 0}, 100.0f, 2.0f},
      {"in range, normal guard", 1.0f, 0, {5, 999}, 30.0f, 2.0f},
  };
  // Set on the computer's own input; the decision table sets the same flag on the player's input
  // to mean a hurt player.
  input->NoPunchesKnockedOn = true;
  for (const Case& c : cases) {
    animator->SetBool("Injured", false);
    // A stale step for the decision to clear, so the empty result below proves that a hurt
    // computer drops its step.
    animator->SetBool("StepLeft", true);
    movement->StepCounter = c.stepCounter;
    movement->Add_ExtraTime = 0.5f;
    combat->Blockchance = 0.0f;
    random->ints.assign(c.draws.begin(), c.draws.end());
    Place(c.distance, 0.0f);
    Decide();
    EXPECT_TRUE(animator->GetBool("Injured")) << c.what;
    EXPECT_TRUE(StepsSet().empty()) << c.what;
    EXPECT_EQ(combat->Blockchance, c.blockChance) << c.what;
    EXPECT_EQ(movement->Add_ExtraTime, c.extraTime) << c.what;
  }
  // A tired, hurt computer takes no tired step either.
  health->energy = 10.0f;
  animator->SetBool("Injured", false);
  Decide();
  EXPECT_TRUE(StepsSet().empty());
}

// While an attack runs the timer does not even grow, so the wait for the next decision starts only
// after the attack has ended.
TEST_F(AIMovementTest, NothingMovesDuringAnAttackAndDecisionsWaitTheirTime) {
  Place(3.0f, 0.0f);
  animator->SetInteger("Attack", 3);
  for (int i = 0; i < 100; ++i) driver.StepFrame();
  EXPECT_EQ(movement->Timer, 0.0f);
  EXPECT_TRUE(StepsSet().empty());
  animator->SetInteger("Attack", 0);
  // The timer grows by five frames on every fifth frame; the first decision once it passes 0.65.
  movement->notEveryFrame = 0;
  for (int i = 0; i < 4; ++i) driver.StepFrame();
  EXPECT_EQ(movement->Timer, 0.0f);
  driver.StepFrame();
  EXPECT_NEAR(movement->Timer, 0.05f, 1e-5f);
  int frames = 5;
  // The frame limit keeps a movement that never decides from hanging the test.
  while (StepsSet().empty() && frames < 200) {
    driver.StepFrame();
    ++frames;
  }
  // 0.65 / 0.05 is 13 steps, or 65 frames; should the float sum not yet exceed the limit there,
  // the next step comes at 70.
  EXPECT_GE(frames, 65);  // 0.65 s of whole five-frame steps, give or take the float sum
  EXPECT_LE(frames, 70);
  EXPECT_EQ(StepsSet(), std::vector<std::string>{"BigStepForward"});
  EXPECT_EQ(movement->Timer, 0.0f);
}

// The guard holds while the blocked hits stay below 4 plus the weakness: with -3 the limit is 1,
// so 0 holds and 1 drops it; with -1 it is 3, so 2 still holds.
TEST_F(AIMovementTest, AHurtComputerHoldsItsGuardUntilItHasBlockedEnough) {
  struct Case {
    int weak;
    int blocked;
    bool guard;
  } cases[] = {{0, 3, true}, {0, 4, false}, {-3, 0, true}, {-3, 1, false}, {-1, 2, true}};
  input->NoPunchesKnockedOn = true;
  animator->SetBool("Injured", true);
  Place(1.0f, 0.0f);
  for (const Case& c : cases) {
    movement->ToWeakToBlockMoreInt = c.weak;
    health->BlockCounter2 = c.blocked;
    // Starts from the opposite of the expected value, so a frame that does nothing fails the row.
    animator->SetBool("BlockUp", !c.guard);
    movement->notEveryFrame = 4;
    driver.StepFrame();
    EXPECT_EQ(animator->GetBool("BlockUp"), c.guard) << c.weak << " " << c.blocked;
  }
}

TEST_F(AIMovementTest, AfterNoMoreBlocksTheGuardStaysDownForThreeSeconds) {
  input->NoPunchesKnockedOn = true;
  animator->SetBool("Injured", true);
  animator->SetBool("BlockUp", true);
  Place(1.0f, 0.0f);
  health->BlockCounter2 = 2;
  movement->NoMoreBlocks();
  EXPECT_FALSE(animator->GetBool("BlockUp"));
  // 290 frames are 2.9 s, just short of the pause; the 20 after the loop carry it to 3.1 s and
  // leave room for the fifth-frame check that raises the guard again.
  for (int i = 0; i < 290; ++i) {
    driver.StepFrame();
    ASSERT_FALSE(animator->GetBool("BlockUp")) << i;
  }
  for (int i = 0; i < 20; ++i) driver.StepFrame();
  EXPECT_FALSE(movement->NoMoreBlocksBool);
  EXPECT_EQ(health->BlockCounter2, 0);
  EXPECT_TRUE(animator->GetBool("BlockUp"));
}

}  // namespace
