/*
 * Steps a whole engine in frames of 0.1 s and compares where the agent's object stands with plain
 * speed times time. The fixture places one walker at height 0.5; each test sets a destination or a
 * setting on its agent, runs frames and reads the transform back. Movement happens only inside
 * Engine::Step, so a new setting shows in the position after the next frame.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

class NavMeshAgentTest : public ::testing::Test {
 protected:
  NavMeshAgentTest() {
    // The engine is a member, so it already exists when this body creates the object.
    walker = GameObject::Create("Referee");
    walker->GetTransform().SetPosition({0, 0.5f, 0});
    agent = walker->AddComponent<NavMeshAgent>();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(0.1f);
  }

  Vector3 Position() const { return walker->GetTransform().Position(); }

  Engine engine;
  GameObject* walker = nullptr;
  NavMeshAgent* agent = nullptr;
};

TEST_F(NavMeshAgentTest, WalksStraightAtItsSpeedAndArrivesExactly) {
  EXPECT_FLOAT_EQ(agent->Speed(), 3.5f);
  EXPECT_FLOAT_EQ(agent->StoppingDistance(), 0.0f);
  // The goal lies 2.5 above the walker, but height counts neither for the movement nor for the
  // remaining distance.
  ASSERT_TRUE(agent->SetDestination({7, 3, 0}));
  Frames(10);  // 1 s at 3.5 units/s
  EXPECT_NEAR(Position().x, 3.5f, 1e-4f);
  EXPECT_FLOAT_EQ(Position().y, 0.5f) << "the height is kept";
  EXPECT_NEAR(agent->RemainingDistance(), 3.5f, 1e-4f);
  EXPECT_NEAR(agent->Velocity().x, 3.5f, 1e-3f);
  // At full speed 2.5 s would lead to x = 8.75, so the last step has to be cut to end at 7. The
  // path is kept after arrival.
  Frames(15);
  EXPECT_NEAR(Position().x, 7.0f, 1e-5f) << "no overshoot";
  EXPECT_NEAR(agent->RemainingDistance(), 0.0f, 1e-5f);
  EXPECT_TRUE(agent->Velocity() == Vector3::Zero());
  EXPECT_TRUE(agent->HasPath());
}

TEST_F(NavMeshAgentTest, StopsShortByTheStoppingDistanceAndTurnsTowardItsWay) {
  agent->SetStoppingDistance(1.0f);
  agent->SetAngularSpeed(1000.0f);
  agent->SetDestination({0, 0, -4});
  // The stop point is 4 - 1 = 3 units away, and 2 s at the default 3.5 units/s are enough to reach
  // it.
  Frames(20);
  EXPECT_NEAR(Position().z, -3.0f, 1e-5f);
  EXPECT_NEAR(agent->RemainingDistance(), 1.0f, 1e-5f);
  EXPECT_TRUE(walker->GetTransform().Forward() == Vector3(0, 0, -1));
}

TEST_F(NavMeshAgentTest, StoppedOrWithoutPathItStands) {
  agent->SetDestination({5, 0, 5});
  agent->SetIsStopped(true);
  Frames(5);
  EXPECT_TRUE(Position() == Vector3(0, 0.5f, 0));
  // Stopping kept the path, so the walk resumes without a new SetDestination.
  agent->SetIsStopped(false);
  Frames(1);
  EXPECT_GT(Position().x, 0.0f);
  agent->ResetPath();
  const Vector3 stood = Position();
  Frames(5);
  EXPECT_TRUE(Position() == stood);
  EXPECT_FLOAT_EQ(agent->RemainingDistance(), 0.0f);
  // A destination that is not finite is refused and leaves the agent without a path.
  EXPECT_FALSE(agent->SetDestination({Mathf::Infinity, 0, 0}));
  EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavMeshAgentTest, FollowsADestinationMovedEveryFrameAndFreezesWithTime) {
  agent->SetSpeed(1.0f);
  // The goal shifts by one unit along z before every step, so each 0.1 unit move must aim at the
  // new goal, not at the one before.
  for (int i = 0; i < 10; ++i) {
    const Vector3 goal{10, 0, static_cast<float>(i)};
    agent->SetDestination(goal);
    const Vector3 from = Position();
    engine.Step(0.1f);
    const Vector3 moved = Position() - from;
    EXPECT_NEAR(moved.Magnitude(), 0.1f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(moved, Vector3(goal.x - from.x, 0, goal.z - from.z)), 0.0f, 0.05f) << "straight at it";
  }
  const Vector3 before = Position();
  Time::SetTimeScale(0.0f);
  Frames(5);
  Time::SetTimeScale(1.0f);
  EXPECT_TRUE(Position() == before) << "a paused game holds the walkers";
}

}  // namespace
}  // namespace engine
