/*
 * Turns the first touch of an armed hitbox on the opponent's body into one hit. The opponent's
 * HealthScript handles the blow first, then the owner's InputScript plays the reaction.
 * InputScript::Arm sets HitCheckBool beforehand.
 */
#include "game/fight/HitScript.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"

namespace game {

void HitScript::OnTriggerEnter(engine::Collider& other) {
  const char* wanted = AI_Bool ? PlayerBodyTag : ComputerBodyTag;
  if (!other.GetGameObject().CompareTag(wanted) || !HitCheckBool) {
    return;
  }
  if (otherHealthScript) {
    otherHealthScript->GetLife2(this);
  }
  // One arming lands one hit, however long the hitbox keeps touching.
  HitCheckBool = false;
  if (game::InputScript* owner = InputScript.Get()) {
    // Raised only around the call, so a later GotHitted2 event finds it lowered and does not play
    // the reaction twice.
    owner->HittedEnemyBool = true;
    owner->PassivFunction();
    owner->HittedEnemyBool = false;
  }
}

void HitScript::PlayImpact(bool blocked, bool special) {
  engine::ParticleSystem* system = blocked ? blockedImpact.Get() : special ? specialImpact.Get() : basicImpact.Get();
  if (system == nullptr) {
    return;
  }
  // Stopped and cleared first, so a quick second hit restarts the burst.
  system->SetLoop(false);
  system->Stop(true);
  system->Clear(true);
  system->Play(true);
}

}  // namespace game
