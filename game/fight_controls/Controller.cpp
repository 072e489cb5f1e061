#include "game/fight_controls/Controller.h"

#include "engine/animation/Animator.h"
#include "game/fight/HitScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"

namespace game {

void Controller::ColliderOff() {
  for (const auto* list : {&Player1Collider, &Player2Collider}) {
    for (const auto& hitbox : *list) {
      if (!hitbox) {
        continue;
      }
      hitbox->SetActive(false);
      if (auto* hit = hitbox->GetComponent<HitScript>()) {
        hit->HitCheckBool = false;
      }
    }
  }
  if (PlayerAnimator) {
    PlayerAnimator->SetInteger("Attack", 0);
  }
  if (OtherPlayerAnimC) {
    OtherPlayerAnimC->SetInteger("Attack", 0);
  }
}

void Controller::ColliderON() {
  for (const auto* list : {&Player1Collider, &Player2Collider}) {
    for (const auto& hitbox : *list) {
      if (hitbox) {
        hitbox->SetActive(true);
      }
    }
  }
  if (OtherPlayerAnimC) {
    engine::GameObject& computer = OtherPlayerAnimC->GetGameObject();
    if (auto* movement = computer.GetComponent<AIMovement>()) {
      movement->SetEnabled(true);
    }
    if (auto* combat = computer.GetComponent<AICombat>()) {
      combat->NoAttacksAIBool2 = false;
    }
  }
}

}  // namespace game
