#include "game/fight_controls/AIController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/core/support/HeadlessTest.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A mover between the player and an opponent; it follows from afar and backs away up close.
class AIControllerTest : public engine::HeadlessTest {
 protected:
  AIControllerTest() {
    player = GameObject::Create("Player");
    opponent = GameObject::Create("Opponent");
    mover = GameObject::Create("Mover");
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Mover";
    for (const char* name : {"Forward", "Backward", "Left", "Right", "Idle"}) {
      c->parameters.push_back({name, engine::AnimatorParameterType::Bool});
    }
    engine::AnimatorLayerData layer;
    layer.name = "Base";
    layer.states.push_back(engine::AnimatorStateData{});
    layer.states.back().name = "idle";
    c->layers.push_back(layer);
    c->Resolve();
    animator = mover->AddComponent<engine::Animator>();
    animator->SetController(c);
    body = mover->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    ai = mover->AddComponent<game::AIController>();
    ai->player = &player->GetTransform();
    ai->opponent = &opponent->GetTransform();
  }

  GameObject* player = nullptr;
  GameObject* opponent = nullptr;
  GameObject* mover = nullptr;
  engine::Animator* animator = nullptr;
  engine::Rigidbody* body = nullptr;
  game::AIController* ai = nullptr;
};

TEST_F(AIControllerTest, FollowsFromAfarFleesUpCloseAndStandsBetween) {
  struct Case {
    const char* what;
    Vector3 player, opponent;
    Vector3 velocity;
    const char* bool_;  // the one bool set
  } cases[] = {
      // The player 6 ahead (beyond 5): toward it at 3, facing the midpoint.
      {"follow", {0, 0, 6}, {0, 0, 8}, {0, 0, 3}, "Forward"},
      // 3 from the player and 3 from the opponent: stand.
      {"between", {0, 0, 3}, {0, 0, -3}, {0, 0, 0}, "Idle"},
      // Both 1 ahead: away from each, added up (length 2), straight back.
      {"flee", {0, 0, 1}, {0, 0, 1}, {0, 0, -6}, "Backward"},
      // The opponent close on the left, the player farther on the same line: the mover faces
      // their midpoint and backs straight away from both.
      {"flee the opponent", {-4, 0, 0}, {-1, 0, 0}, {6, 0, 0}, "Backward"},
  };
  for (const Case& c : cases) {
    mover->GetTransform().SetPosition(Vector3(0, 0, 0));
    player->GetTransform().SetPosition(c.player);
    opponent->GetTransform().SetPosition(c.opponent);
    body->SetVelocity(Vector3(0, 0, 0));
    StepFrame();
    mover->GetTransform().SetPosition(Vector3(0, 0, 0));
    ai->FixedUpdate();
    const Vector3 v = body->Velocity();
    EXPECT_NEAR(v.x, c.velocity.x, 1e-3f) << c.what;
    EXPECT_NEAR(v.z, c.velocity.z, 1e-3f) << c.what;
    for (const std::string name : {"Forward", "Backward", "Left", "Right", "Idle"}) {
      EXPECT_EQ(animator->GetBool(name), name == c.bool_) << c.what << " " << name;
    }
  }
}

}  // namespace
