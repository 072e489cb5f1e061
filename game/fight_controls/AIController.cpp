/*
 * Each physics step turns the object to the midpoint of player and opponent, picks a velocity from
 * its distances to them, and passes the same direction on to the walk bools. Following wins over
 * backing away, and between the two ranges it stands still. Start must have fetched the animator
 * and body; either may be absent and is then skipped.
 */
#include "game/fight_controls/AIController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {
constexpr float kMovingLength = 0.1f;
constexpr float kFacing = 0.5f;
}  // namespace

void AIController::Start() {
  animator = GetGameObject().GetComponent<engine::Animator>();
  rb = GetGameObject().GetComponent<engine::Rigidbody>();
}

void AIController::FixedUpdate() {
  if (!player || !opponent) return;
  engine::Transform& self = GetTransform();
  const engine::Vector3 own = self.Position();
  // Turning comes first because SetDirectionBools measures the direction against the new forward
  // and right axes.
  self.LookAt((player->Position() + opponent->Position()) * 0.5f);
  const float distanceToPlayer = engine::Vector3::Distance(own, player->Position());
  const float distanceToOpponent = engine::Vector3::Distance(own, opponent->Position());

  engine::Vector3 direction = engine::Vector3::Zero();
  if (distanceToPlayer > followDistance) {
    direction = (player->Position() - own).Normalized();
  } else if (distanceToPlayer < fleeDistance || distanceToOpponent < fleeDistance) {
    // The two unit vectors add up, so the length runs from 0, when it stands exactly between them,
    // to 2, which doubles moveSpeed.
    direction = (own - player->Position()).Normalized() + (own - opponent->Position()).Normalized();
  } else {
    if (rb) rb->SetVelocity(engine::Vector3::Zero());
    SetDirectionBools(engine::Vector3::Zero());
    return;
  }
  if (rb) rb->SetVelocity(direction * moveSpeed);
  SetDirectionBools(direction);
}

void AIController::SetDirectionBools(engine::Vector3 direction) {
  if (!animator) return;
  const bool moving = direction.Magnitude() > kMovingLength;
  const float forward = engine::Vector3::Dot(direction, GetTransform().Forward());
  const float right = engine::Vector3::Dot(direction, GetTransform().Right());
  // For a unit direction 0.5 means within 60 degrees of the axis, so a 45 degree diagonal (about
  // 0.71 on both) sets two bools at once.
  animator->SetBool("Forward", moving && forward > kFacing);
  animator->SetBool("Backward", moving && forward < -kFacing);
  animator->SetBool("Left", moving && right < -kFacing);
  animator->SetBool("Right", moving && right > kFacing);
  animator->SetBool("Idle", !moving);
}

}  // namespace game
