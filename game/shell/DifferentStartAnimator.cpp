/*
 * Delays the animator with a routine begun at start. The animator is looked up only after the
 * wait, and an object without one is left unchanged.
 */
#include "game/shell/DifferentStartAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"

namespace game {

void DifferentStartAnimator::Start() {
  StartRoutine(EnableLater());
}

engine::Routine DifferentStartAnimator::EnableLater() {
  co_await engine::WaitForSeconds(StartTime);
  if (auto* animator = GetGameObject().GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

}  // namespace game
