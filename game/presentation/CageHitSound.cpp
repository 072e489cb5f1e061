/*
 * Both physics callbacks pass through one tag filter, so a contact makes a sound only when the
 * other object carries a fighter body tag and this object has a PlaySingleAudio.
 */
#include "game/presentation/CageHitSound.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/common/PlaySingleAudio.h"

namespace game {

void CageHitSound::OnCollisionEnter(engine::Collider& other) {
  Hit(other);
}

void CageHitSound::OnTriggerEnter(engine::Collider& other) {
  Hit(other);
}

void CageHitSound::Hit(engine::Collider& other) {
  const engine::GameObject& body = other.GetGameObject();
  if (!body.CompareTag("BodyP1") && !body.CompareTag("BodyP2")) return;
  if (auto* player = GetComponent<PlaySingleAudio>()) player->SucessSound();
}

}  // namespace game
