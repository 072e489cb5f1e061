/*
 * Plays the referee's walk on simulated time: he heads for a drawn path point, waits after
 * arriving, then draws again from the points listed as available. Each point has a cube around it;
 * a collider entering or leaving a cube flips its blocked flag, and a cube with a known name asks
 * the walker to rebuild that list 0.1 s later. Many tests call the trigger handlers directly to
 * control the timing, and Build has to run before the fixture's pointers are used. The last
 * fixture covers the companions, where detection switches a walker between wandering and chasing
 * and the chase steers the agent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/fight_controls/AIRefScript.h"
#include "game/fight_controls/BehaviourSetup.h"
#include "game/fight_controls/BlockAIPath.h"
#include "game/fight_controls/Chase.h"
#include "game/fight_controls/Health.h"
#include "game/fight_controls/HealthManager.h"
#include "game/fight_controls/NavigationHandler.h"
#include "game/fight_controls/PlayerDetection.h"
#include "game/fight_controls/Wonder.h"
#include "tests/engine/core/support/HeadlessTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

GameObject* At(const std::string& name, Vector3 position) {
  GameObject* object = GameObject::Create(name);
  object->GetTransform().SetPosition(position);
  return object;
}

// A trigger reports what enters it without acting as an obstacle.
engine::BoxCollider* Box(GameObject* object, Vector3 size) {
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(true);
  return box;
}

// A walker with four path points on a square of side 6 and a cube on each; the walker stands
// at the first point the creation drew.
class WalkingRefereeTest : public engine::HeadlessTest {
 protected:
  // Walker and points share one height, so the tests can compare their positions exactly after an
  // arrival.
  static constexpr float kY = 1.0f;

  // At most four of each, since corners has four entries. Differing counts give scenes with no
  // points or with more cubes than points.
  void Build(std::size_t pointCount = 4, std::size_t cubeCount = 4) {
    // The first point is already drawn when Build returns, although aiPaths is assigned after the
    // component is added: the scope holds creation back until the wiring below is done.
    engine::Engine::BuildScope scope;
    const Vector3 corners[] = {{3, kY, 3}, {-3, kY, 3}, {-3, kY, -3}, {3, kY, -3}};
    for (std::size_t i = 0; i < pointCount; ++i) {
      GameObject* point = At("Path " + std::to_string(i), corners[i]);
      point->SetTag("Path");
      auto* sphere = point->AddComponent<engine::SphereCollider>();
      sphere->SetRadius(0.25f);
      sphere->SetIsTrigger(true);
      points.emplace_back(point);
    }
    referee = At("Ref_AI", Vector3(0, kY, 0));
    referee->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* capsule = referee->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.8f);
    capsule->SetIsTrigger(true);
    agent = referee->AddComponent<engine::NavMeshAgent>();
    handler = referee->AddComponent<game::NavigationHandler>();
    mode = referee->AddComponent<game::BehaviourSetup>();
    wonder = referee->AddComponent<game::Wonder>();
    // Index is the link between the lists: point i, cube i and walls[i] share corner i, and
    // blocking cube i takes "Path i" off the available list.
    wonder->aiPaths = points;
    for (std::size_t i = 0; i < cubeCount; ++i) {
      // The name matters, because a cube called anything else still blocks but asks for no update.
      GameObject* cube = At(std::string(game::BlockAIPath::CubeNames[i]), corners[i]);
      Box(cube, Vector3(1.5f, 2.2f, 1.5f));
      auto* block = cube->AddComponent<game::BlockAIPath>();
      block->refAI_WonderS = wonder;
      cubes.push_back(block);
      wonder->walls.emplace_back(cube);
    }
  }

  // A solid body standing in cube i (a fighter, say).
  GameObject* Occupy(std::size_t i) {
    // 0.5 off the centre is still inside the cube, whose half width is 0.75.
    GameObject* body = At("Fighter", cubes[i]->GetTransform().Position() + Vector3(0.0f, 0.0f, 0.5f));
    body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    body->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    return body;
  }

  std::vector<std::string> Available() const {
    std::vector<std::string> names;
    for (const auto& p : wonder->availablePaths) names.push_back(p->Name());
    return names;
  }

  // Steps until the walker picks again (at most `seconds`).
  bool NextPick(float seconds) {
    // Counts picks instead of comparing points, and returns false when the time runs out first.
    // The draw at creation is not counted.
    const int before = wonder->picks;
    return StepUntil([&] { return wonder->picks > before; }, seconds);
  }

  std::vector<engine::Ref<GameObject>> points;
  std::vector<game::BlockAIPath*> cubes;
  GameObject* referee = nullptr;
  engine::NavMeshAgent* agent = nullptr;
  game::NavigationHandler* handler = nullptr;
  game::BehaviourSetup* mode = nullptr;
  game::Wonder* wonder = nullptr;
};

TEST_F(WalkingRefereeTest, CreationDrawsAPointAndTheWalkerHeadsThereAtWalkingSpeed) {
  Build();
  ASSERT_TRUE(wonder->currentPath);
  EXPECT_EQ(wonder->currentPath.Get(), points[static_cast<std::size_t>(wonder->index)].Get());
  EXPECT_EQ(wonder->lastRandomNumber, wonder->index);
  EXPECT_EQ(wonder->availablePaths.size(), 4u);
  EXPECT_FALSE(referee->GetComponent<engine::Rigidbody>()->UseGravity());
  StepFrame();
  EXPECT_TRUE(mode->isWondering);
  EXPECT_FALSE(mode->isChasing);
  EXPECT_FLOAT_EQ(agent->Speed(), 3.5f);
  // With no stopping distance he ends exactly on the point, which the position check at the end
  // relies on.
  EXPECT_FLOAT_EQ(agent->StoppingDistance(), 0.0f);
  EXPECT_EQ(agent->Destination(), wonder->currentPath->GetTransform().Position());
  // sqrt(18) units at 3.5 a second.
  StepSeconds(1.5f);
  // sqrt(18) is about 4.24, so the walk takes about 1.21 s and 1.5 s leaves some slack.
  EXPECT_EQ(referee->GetTransform().Position(), wonder->currentPath->GetTransform().Position());
}

// After an arrival the walker waits 5 to 7 s, then picks from the points free at the last
// update; his own cube is occupied by himself, so he never picks the point he stands on.
TEST_F(WalkingRefereeTest, AnArrivalPicksTheNextPointAfterFiveToSevenSeconds) {
  Build();
  const std::string first = wonder->currentPath->Name();
  // He arrives when his body meets the point's trigger.
  const engine::Collider& body = *referee->GetComponent<engine::Collider>();
  // Contact comes before he reaches the centre: the radii 0.3 and 0.25 meet at 0.55, after about
  // 3.7 units or 1.05 s. The wait is measured from there.
  const engine::Collider& point = *wonder->currentPath->GetComponent<engine::Collider>();
  ASSERT_TRUE(StepUntil([&] { return engine::Physics::Overlaps(body, point); }, 3.0f));
  const float arrived = engine::Time::GameTime();
  ASSERT_TRUE(NextPick(8.0f));
  const float waited = engine::Time::GameTime() - arrived;
  // The bounds are slightly wider than 5 and 7 s to allow for whole frames.
  EXPECT_GE(waited, 4.95f);
  EXPECT_LE(waited, 7.1f);
  EXPECT_NE(wonder->currentPath->Name(), first);
  // Four points less his own. His cube's reset at 3 s comes before this pick, at about 6 s or
  // later, yet does not bring the point back: the list stays as the last update left it.
  EXPECT_EQ(wonder->pickedFrom.size(), 3u);
  for (const auto& p : wonder->pickedFrom) EXPECT_NE(p->Name(), first);
}

TEST_F(WalkingRefereeTest, WithEveryCubeBlockedTheWalkerStaysAndRetriesUntilOneIsFree) {
  Build();
  ASSERT_TRUE(StepUntil(
      [&] { return referee->GetTransform().Position() == wonder->currentPath->GetTransform().Position(); }, 3.0f));
  const std::string at = wonder->currentPath->Name();
  // Past the cubes' reset 3 s after they came on, which frees his own cube too.
  ASSERT_TRUE(StepUntil([&] { return engine::Time::GameTime() > 3.1f; }, 4.0f));
  std::vector<GameObject*> fighters;
  for (std::size_t i = 0; i < cubes.size(); ++i) {
    // Cubes whose flag is already set need no body. His own gets one too if the reset cleared its
    // flag while he stood in it, so all four end up blocked.
    if (!cubes[i]->blocked) fighters.push_back(Occupy(i));
  }
  // Covers the trigger events and the 0.1 s until the update. It ends near 3.4 s, before the
  // earliest pick at about 6 s, so no pick can slip in first.
  StepSeconds(0.3f);
  EXPECT_TRUE(wonder->availablePaths.empty());
  // Long enough for several waits of 5 to 7 s; a retry that finds no point does not raise picks.
  EXPECT_FALSE(NextPick(20.0f)) << "no point is free";
  EXPECT_EQ(wonder->currentPath->Name(), at);
  fighters.front()->GetTransform().SetPosition(Vector3(0.0f, -10.0f, 0.0f));  // leaving frees that cube
  ASSERT_TRUE(NextPick(8.0f)) << "the next retry finds the freed point";
  EXPECT_EQ(wonder->pickedFrom.size(), 1u);
}

// An update reflects the cubes at the moment it runs, 0.1 s after the change.
TEST_F(WalkingRefereeTest, ABlockFreedWithinATenthOfASecondLeavesThePointAvailable) {
  Build();
  // The flag is set by hand, then enter and exit follow in the same instant. The update they asked
  // for runs later and sees the cube free.
  cubes[1]->blocked = true;
  cubes[1]->OnTriggerEnter(*referee->GetComponent<engine::Collider>());
  cubes[1]->OnTriggerExit(*referee->GetComponent<engine::Collider>());
  StepSeconds(0.2f);
  EXPECT_EQ(Available(), (std::vector<std::string>{"Path 0", "Path 1", "Path 2", "Path 3"}));
  cubes[2]->OnTriggerEnter(*referee->GetComponent<engine::Collider>());
  StepSeconds(0.05f);
  EXPECT_EQ(Available().size(), 4u) << "not before 0.1 s";
  // 0.15 s after the entry, so the update has run. The walker has covered about 1.2 units since
  // the start and the cubes begin 2.25 out on each axis, so he has not blocked one himself.
  StepSeconds(0.1f);
  EXPECT_EQ(Available(), (std::vector<std::string>{"Path 0", "Path 1", "Path 3"}));
}

TEST_F(WalkingRefereeTest, EnteringAnotherPathTriggerIsNoArrival) {
  Build();
  // Keeps him from reaching his real target, so the trigger call below is the sole event.
  agent->SetIsStopped(true);
  // Wraps around: with index 3 of 4 points the other one is 0.
  const std::size_t other = (static_cast<std::size_t>(wonder->index) + 1) % points.size();
  wonder->OnTriggerEnter(*points[other]->GetComponent<engine::Collider>());
  // Outlasts both the arrival wait of up to 7 s and the 15 s of the stuck check.
  StepSeconds(16.0f);
  EXPECT_EQ(wonder->picks, 0);
}

// A pick in between makes the stuck check do nothing; without one it picks 15 s after its start.
TEST_F(WalkingRefereeTest, TheStuckCheckPicksOnlyWithoutAPickInBetween) {
  Build();
  agent->SetIsStopped(true);
  // The stopped agent cannot arrive by itself, so the arrival is reported by hand.
  wonder->OnTriggerEnter(*wonder->currentPath->GetComponent<engine::Collider>());
  ASSERT_TRUE(NextPick(8.0f));
  wonder->lastRandomNumber = wonder->index + 1;  // the walker has not arrived since
  // The pick came 5 to 7 s after the arrival, so this reaches 16 to 18 s: beyond the 15 s of a
  // check begun back then, but short of 15 s after the pick.
  StepSeconds(11.0f);
  EXPECT_EQ(wonder->picks, 1);
  wonder->lastRandomNumber = wonder->index;
  // Started by hand so that its start is known exactly: nothing at 14.9 s, a pick by 15.1 s.
  wonder->StartRoutine(wonder->CheckIfStuck(game::Wonder::StuckCheckSeconds));
  StepSeconds(14.9f);
  EXPECT_EQ(wonder->picks, 1);
  StepSeconds(0.2f);
  EXPECT_EQ(wonder->picks, 2);
}

TEST_F(WalkingRefereeTest, AWalkerWithoutPathPointsStandsAndSaysSo) {
  // Has to exist before Build, as the warning is already logged during creation.
  engine::LogCapture log;
  Build(0, 0);
  EXPECT_FALSE(wonder->currentPath);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no path points"));
  StepSeconds(1.0f);
  // Asking for a destination with an empty list must be harmless and leave him where he stands.
  wonder->RandomDestination();
  EXPECT_EQ(referee->GetTransform().Position(), Vector3(0, kY, 0));
}

// Cubes past the last point guard nothing, and the update says so once.
TEST_F(WalkingRefereeTest, FewerPointsThanCubesLeavesTheExtraCubesOut) {
  engine::LogCapture log;
  Build(2, 4);
  // Cube 3 has no point 3, so blocking it removes nothing from the list; the entry serves to
  // trigger the update.
  cubes[3]->OnTriggerEnter(*referee->GetComponent<engine::Collider>());
  StepSeconds(0.2f);
  EXPECT_EQ(Available(), (std::vector<std::string>{"Path 0", "Path 1"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(WalkingRefereeTest, ACubeFreesItselfThreeSecondsAfterItIsSwitchedOn) {
  Build();
  cubes[0]->GetGameObject().SetActive(false);
  // Set while the cube is off, so it shows that switching on starts the 3 s timer but does not
  // clear the flag at once.
  cubes[0]->blocked = true;
  cubes[0]->GetGameObject().SetActive(true);
  StepSeconds(2.9f);
  EXPECT_TRUE(cubes[0]->blocked);
  StepSeconds(0.2f);
  EXPECT_FALSE(cubes[0]->blocked);
}

// Any collider blocks; one leaving clears the cube even while another stays. Only the named
// cubes ask for an update, and a cube without its wanderer asks nothing.
TEST_F(WalkingRefereeTest, CubesBlockOnAnyColliderAndOnlyTheNamedOnesUpdateTheList) {
  Build();
  engine::Collider& someone = *referee->GetComponent<engine::Collider>();
  // A name outside CubeNames: the cube blocks but does not ask the walker to update.
  cubes[0]->GetGameObject().SetName("Cube (9)");
  cubes[0]->OnTriggerEnter(someone);
  cubes[1]->OnTriggerEnter(someone);
  // The second entry is not counted, so the single exit below is enough to free the cube.
  cubes[1]->OnTriggerEnter(someone);
  cubes[1]->OnTriggerExit(someone);
  EXPECT_TRUE(cubes[0]->blocked);
  EXPECT_FALSE(cubes[1]->blocked);
  // The cube still blocks, but has no walker to ask.
  cubes[2]->refAI_WonderS = nullptr;
  cubes[2]->OnTriggerEnter(someone);
  StepSeconds(0.2f);
  // Cubes 0 and 2 asked for nothing, yet their points are gone: an update reads the flags of all
  // the cubes, whoever asked for it.
  EXPECT_EQ(Available(), (std::vector<std::string>{"Path 1", "Path 3"})) << "the update ran for cube 1 only";
  // The collider used so far belongs to the referee and goes with him, so the last entry needs one
  // that outlives him.
  engine::Collider& cube = *cubes[0]->GetGameObject().GetComponent<engine::Collider>();
  GameObject::Destroy(referee);
  StepFrame();
  // This cube was wired to the walker just destroyed; it must notice that he is gone and still set
  // its flag.
  cubes[3]->OnTriggerEnter(cube);
  StepSeconds(0.2f);  // no wanderer: nothing to update
  EXPECT_TRUE(cubes[3]->blocked);
}

TEST_F(WalkingRefereeTest, ZonesSetAndClearTheirAnimatorBools) {
  auto* animator = At("Ref", Vector3::Zero())->AddComponent<engine::Animator>();
  animator->LoadController("Animators/RefDefault");
  auto* script = animator->GetGameObject().AddComponent<game::AIRefScript>();
  script->aiAnim = animator;
  // Runs through the script's own table, so a zone added there is covered here too.
  for (const game::AIRefScript::Zone& z : game::AIRefScript::Zones) {
    GameObject* zone = At(z.tag, Vector3::Zero());
    zone->SetTag(z.tag);
    engine::Collider& c = *Box(zone, Vector3::One());
    script->OnTriggerEnter(c);
    EXPECT_TRUE(animator->GetBool(z.parameter)) << z.tag;
    script->OnTriggerExit(c);
    EXPECT_FALSE(animator->GetBool(z.parameter)) << z.tag;
  }
  GameObject* untagged = At("Floor", Vector3::Zero());
  script->OnTriggerEnter(*Box(untagged, Vector3::One()));
  // The loop cleared each zone's bool again, so one set now could only come from the untagged box.
  for (const char* p : {"Left", "Right", "Idle", "Forward", "Backward"}) EXPECT_FALSE(animator->GetBool(p)) << p;
}

TEST_F(WalkingRefereeTest, WanderingWinsOverChasing) {
  auto* walker = At("Walker", Vector3::Zero())->AddComponent<game::BehaviourSetup>();
  struct Case {
    bool wondering, chasing, wonderingAfter, chasingAfter;
  };
  // The one pair that changes is both flags set, where chasing is dropped. With neither set,
  // wandering is not switched on.
  for (const Case& c : {Case{true, true, true, false}, Case{false, true, false, true}, Case{false, false, false, false},
                        Case{true, false, true, false}}) {
    walker->isWondering = c.wondering;
    walker->isChasing = c.chasing;
    walker->InitialStartUp();
    EXPECT_EQ(walker->isWondering, c.wonderingAfter);
    EXPECT_EQ(walker->isChasing, c.chasingAfter);
  }
}

// The companions of the walker kit, on a walker of their own.
class WalkerCompanionsTest : public engine::HeadlessTest {
 protected:
  WalkerCompanionsTest() {
    engine::Engine::BuildScope scope;
    walker = At("Walker", Vector3::Zero());
    walker->AddComponent<engine::NavMeshAgent>();
    handler = walker->AddComponent<game::NavigationHandler>();
    mode = walker->AddComponent<game::BehaviourSetup>();
    GameObject* eyes = At("Eyes", Vector3::Zero());
    eyes->GetTransform().SetParent(&walker->GetTransform(), false);
    // The detection sits on a child object, so it has to find the behaviour flags on its parent.
    detection = eyes->AddComponent<game::PlayerDetection>();
  }

  GameObject* Player(Vector3 position) {
    GameObject* player = At("Player", position);
    player->SetTag("Player");
    // Kinematic, so the player stays exactly where a test puts it.
    player->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    player->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    return player;
  }

  GameObject* walker = nullptr;
  game::NavigationHandler* handler = nullptr;
  game::BehaviourSetup* mode = nullptr;
  game::PlayerDetection* detection = nullptr;
};

// The cone is 40 degrees wide (20 either side) and 7 deep, measured to the collider's centre.
TEST_F(WalkerCompanionsTest, APlayerInTheConeIsChasedAndOneOutsideItIsNot) {
  struct Case {
    const char* name;
    Vector3 at;
    bool chased;
  };
  // The off-axis cases use the sine and cosine of the angle times 6, which keeps the distance
  // inside the depth of 7 and lets the angle decide: 19 is within 20, 25 is not.
  const Case cases[] = {{"straight ahead", {0, 0, 6.5f}, true},
                        {"19 degrees off", {6.0f * 0.3256f, 0, 6.0f * 0.9455f}, true},
                        {"25 degrees off", {6.0f * 0.4226f, 0, 6.0f * 0.9063f}, false},
                        {"behind", {0, 0, -3.0f}, false}};
  StepFrame();
  for (const Case& c : cases) {
    GameObject* player = Player(c.at);
    StepFrames(2);
    // Called directly, so the result does not depend on when the next timed look falls.
    detection->HitPlayer();
    EXPECT_EQ(mode->isChasing, c.chased) << c.name;
    EXPECT_EQ(mode->isWondering, !c.chased) << c.name;
    // Gone at once, so the next case does not find two players.
    GameObject::DestroyImmediate(player);
  }
  mode->isWondering = true;
  mode->isChasing = false;
  // Straight ahead but 9 away, beyond the depth of 7.
  Player(Vector3(0, 0, 9.0f));
  StepFrames(2);
  detection->HitPlayer();
  EXPECT_TRUE(mode->isWondering) << "out of range: no change";
}

TEST_F(WalkerCompanionsTest, TheDetectionLooksEveryThreeTenthsOfASecondAndTheChaseFollowsThePlayer) {
  auto* chase = walker->AddComponent<game::Chase>();
  GameObject* player = Player(Vector3(0, 0, 5.0f));
  StepFrames(2);
  EXPECT_TRUE(mode->isChasing) << "the first look at start";
  EXPECT_EQ(chase->player.Get(), player);
  EXPECT_EQ(handler->agent->Destination(), player->GetTransform().Position());
  player->GetTransform().SetPosition(Vector3(0, 0, -5.0f));
  // A little over one interval of 0.3 s, so at least one look happens after the move. The player
  // is still near enough at 5, but behind the walker, and the chase ends.
  StepSeconds(0.35f);
  EXPECT_TRUE(mode->isWondering);
}

TEST_F(WalkerCompanionsTest, HealthStartsAtTheManagersValueAndZeroDestroysTheWalker) {
  GameObject* managerObject = At("HealthManager", Vector3::Zero());
  managerObject->SetTag("HealthManager");
  auto* manager = managerObject->AddComponent<game::HealthManager>();
  // Set before the health component is added, since health takes the value when it starts.
  manager->healthOverride = 40.0f;
  auto* health = walker->AddComponent<game::Health>();
  StepFrames(2);
  EXPECT_FLOAT_EQ(health->health, 40.0f);
  EXPECT_FALSE(walker->IsDestroying());
  manager->healthOverride = 0.0f;
  GameObject* second = At("Second", Vector3::Zero());
  // The reference turns empty once the object is destroyed, whereas a plain pointer could not be
  // checked after that.
  engine::Ref<GameObject> secondRef = second;
  second->AddComponent<game::Health>();
  StepFrames(3);
  EXPECT_FALSE(secondRef) << "a health override of 0 destroys the walker";
}

TEST_F(WalkerCompanionsTest, WithoutAHealthManagerHealthKeepsItsValue) {
  engine::LogCapture log;
  auto* health = walker->AddComponent<game::Health>();
  StepFrames(2);
  // Its own default of 100 stays in force, and the warning names the object that was not found.
  EXPECT_FLOAT_EQ(health->health, 100.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "HealthManager"));
}

}  // namespace
