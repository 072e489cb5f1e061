/*
 * Turns trigger contacts into animator bools: both callbacks go through Set, which compares the
 * collider's tag with every Zones row and does nothing for other tags or an unset animator.
 */
#include "game/fight_controls/AIRefScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void AIRefScript::OnTriggerEnter(engine::Collider& other) {
  Set(other, true);
}

void AIRefScript::OnTriggerExit(engine::Collider& other) {
  Set(other, false);
}

void AIRefScript::Set(const engine::Collider& zone, bool value) {
  engine::Animator* animator = aiAnim.Get();
  if (animator == nullptr) return;
  for (const Zone& z : Zones) {
    if (zone.GetGameObject().CompareTag(z.tag)) animator->SetBool(z.parameter, value);
  }
}

}  // namespace game
