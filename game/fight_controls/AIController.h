#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

// A simple follow-and-flee mover: every physics step it faces the midpoint of two others, follows
// the player from afar, backs away from either when they come close, and sets its walk bools by
// the direction it moves in. It acts only on an object that carries it.
class AIController : public engine::Component {
 public:
  void Start() override;
  void FixedUpdate() override;

  engine::Ref<engine::Transform> player;
  engine::Ref<engine::Transform> opponent;
  float moveSpeed = 3.0f;
  float followDistance = 5.0f;
  float fleeDistance = 2.0f;

 private:
  void SetDirectionBools(engine::Vector3 direction);

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Rigidbody> rb;
};

}  // namespace game
