/*
 * Steers the animator's look-at towards a target while active; while inactive, drops the weight
 * and moves the target instead.
 */
#include "game/shell/IK.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void IK::Start() {
  avatar = GetGameObject().GetComponent<engine::Animator>();
  ikActive = true;
}

void IK::OnAnimatorIK(int) {
  engine::Animator* animator = avatar.Get();
  if (animator == nullptr) return;
  engine::Transform* target = lookAtObj.Get();
  if (ikActive) {
    animator->SetLookAtWeight(lookAtWeight, 1.0f, 0.5f, 0.25f, 1.0f);
    if (target != nullptr) animator->SetLookAtPosition(target->Position());
  } else {
    animator->SetLookAtWeight(0.0f);
    if (target != nullptr) {
      // The offset turns with the body, so the target waits half a unit up and one unit ahead of
      // it.
      target->SetPosition(animator->BodyPosition() + animator->BodyRotation() * engine::Vector3(0, 0.5f, 1));
    }
  }
}

}  // namespace game
