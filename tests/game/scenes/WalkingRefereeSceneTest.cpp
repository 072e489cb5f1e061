/*
 * Checks the referees of a loaded fight scene, first as they are wired and then as one of them
 * moves. Both tests load the same fight through the fixture and reach the referees through the
 * StartScript on the controller, so Load has to run before Director() is used. The wiring test
 * reads components and references right after the load, without stepping the driver. The movement
 * test steps the driver until the bell and then watches the referee's position and the picks
 * recorded by his Wonder component.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AIRefScript.h"
#include "game/fight_controls/BehaviourSetup.h"
#include "game/fight_controls/BlockAIPath.h"
#include "game/fight_controls/Chase.h"
#include "game/fight_controls/Health.h"
#include "game/fight_controls/NavigationHandler.h"
#include "game/fight_controls/PlayerDetection.h"
#include "game/fight_controls/Wonder.h"
#include "tests/game/support/FightSceneFixture.h"

namespace {

class WalkingRefereeSceneTest : public ::testing::Test, public gametest::FightSceneFixture {
 protected:
  // Looked up on every call and not stored, so no pointer from before a Load is reused.
  game::StartScript* Director() const { return OnController<game::StartScript>(); }
  // The attack buttons becoming active stands for the bell. The null test lets this be polled
  // while the reference is still unset.
  bool BellRung() const { return Director()->AttackBtnsGO && Director()->AttackBtnsGO->ActiveSelf(); }
};

// Each walking referee walks on his own agent with a trigger body and carries none of the
// companions that would chase a fighter or remove him; his four cubes guard the four path
// points under "AI_Paths", in order.
TEST_F(WalkingRefereeSceneTest, EachWalkingRefereeCarriesTheWalkerKitAndHisOwnCubes) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  game::StartScript* director = Director();
  for (engine::GameObject* walker :
       {director->Ref_AI.Get(), director->Ref_AI_Brawling.Get(), director->Ref_AI_Xmas.Get()}) {
    ASSERT_NE(walker, nullptr);
    // The same checks run for three walkers, so the name is needed to tell from a failure which
    // one broke.
    SCOPED_TRACE(walker->Name());
    auto* wonder = walker->GetComponent<game::Wonder>();
    ASSERT_NE(wonder, nullptr);
    EXPECT_NE(walker->GetComponent<game::BehaviourSetup>(), nullptr);
    EXPECT_NE(walker->GetComponent<game::NavigationHandler>(), nullptr);
    EXPECT_NE(walker->GetComponent<engine::NavMeshAgent>(), nullptr);
    auto* zones = walker->GetComponent<game::AIRefScript>();
    ASSERT_NE(zones, nullptr);
    EXPECT_EQ(zones->aiAnim.Get(), walker->GetComponent<engine::Animator>());
    for (const char* p : {"Left", "Right", "Idle", "Forward", "Backward"}) {
      EXPECT_TRUE(walker->GetComponent<engine::Animator>()->HasParameter(p)) << p;
    }
    ASSERT_NE(walker->GetComponent<engine::Collider>(), nullptr);
    EXPECT_TRUE(walker->GetComponent<engine::Collider>()->IsTrigger());
    EXPECT_EQ(walker->GetComponent<game::PlayerDetection>(), nullptr);
    EXPECT_EQ(walker->GetComponent<game::Chase>(), nullptr);
    EXPECT_EQ(walker->GetComponent<game::Health>(), nullptr);
    // Both sizes are asserted because the loop below indexes the lists up to 3. The lists and
    // CubeNames run in parallel: index 2 is the third path point, the cube standing at its
    // position and the third cube name.
    ASSERT_EQ(wonder->aiPaths.size(), 4u);
    ASSERT_EQ(wonder->walls.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_TRUE(wonder->aiPaths[i]->CompareTag("Path"));
      EXPECT_TRUE(wonder->aiPaths[i]->GetTransform().IsChildOf(director->AI_Paths->GetTransform()));
      EXPECT_EQ(wonder->walls[i]->Name(), game::BlockAIPath::CubeNames[i]);
      // The link has to hold both ways: the walker lists the cube, and the cube points back to
      // this same Wonder. A cube shared with or wired to another referee fails here.
      EXPECT_EQ(wonder->walls[i]->GetComponent<game::BlockAIPath>()->refAI_WonderS.Get(), wonder);
      EXPECT_EQ(wonder->walls[i]->GetTransform().Position(), wonder->aiPaths[i]->GetTransform().Position());
    }
  }
}

// From the bell the referee walks to his points and picks the next from the free ones.
TEST_F(WalkingRefereeSceneTest, FromTheBellTheRefereeWalksBetweenFreePoints) {
  Load("QuickFight", "DarioVelk", "IvoBrankov");
  ASSERT_TRUE(driver.StepUntil([&] { return BellRung(); }, 60.0f));
  engine::GameObject* referee = Director()->Ref_AI.Get();
  ASSERT_TRUE(referee->ActiveInHierarchy());
  EXPECT_FALSE(Director()->Ref_AI_Brawling->ActiveInHierarchy());
  for (const game::AIRefScript::Zone& z : game::AIRefScript::Zones) {
    EXPECT_NE(engine::GameObject::FindWithTag(z.tag), nullptr) << z.tag;
  }
  auto* wonder = referee->GetComponent<game::Wonder>();
  // Taken after the bell, so only movement from then on counts. The distance is a straight line
  // from this spot, so small shifts back and forth do not add up to a pass.
  const engine::Vector3 before = referee->GetTransform().Position();
  EXPECT_TRUE(driver.StepUntil(
      [&] { return engine::Vector3::Distance(before, referee->GetTransform().Position()) > 1.0f; }, 10.0f))
      << "he walks on";
  // Waiting for two picks makes sure a choice after the first one is covered. The current path
  // must then be among the candidates in pickedFrom.
  ASSERT_TRUE(driver.StepUntil([&] { return wonder->picks >= 2; }, 30.0f));
  EXPECT_FALSE(wonder->pickedFrom.empty());
  EXPECT_NE(std::find(wonder->pickedFrom.begin(), wonder->pickedFrom.end(), wonder->currentPath),
            wonder->pickedFrom.end());
}

}  // namespace
