/*
 * Sets a fighter alight once: the first collider tagged PlayerTriggerCollider gets a fire
 * attached, has its animator switched to KO 10 and starts the prepared effects. NoMoreAction then
 * blocks later triggers.
 */
#include "game/fight/StartFireHim.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void StartFireHim::Start() {
  LocalFirePos = engine::Vector3(-0.045f, 0.797f, 0.027f);
}

void StartFireHim::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& target = other.GetGameObject();
  if (NoMoreAction || target.Tag() != "PlayerTriggerCollider") {
    return;
  }
  // Without a box collider the one-shot rule still holds through NoMoreAction.
  if (auto* box = GetGameObject().GetComponent<engine::BoxCollider>()) {
    box->SetEnabled(false);
  }
  engine::Log::Info("{0}", target.Name());
  if (engine::GameObject* templ = ToFireGO.Get()) {
    engine::GameObject* fire = engine::Object::Instantiate(templ);
    fire->GetTransform().SetPositionAndRotation(target.GetTransform().Position(), target.GetTransform().Rotation());
    fire->GetTransform().SetParent(&target.GetTransform(), true);
    // Set after parenting, so the offset counts from the target and replaces the position copied
    // above, while the copied rotation remains.
    fire->GetTransform().SetLocalPosition(LocalFirePos);
    SpawnFireGO = fire;
  }
  OpponentGO = &target;
  if (auto* animator = target.GetComponent<engine::Animator>()) {
    // Attack and Passiv are zeroed before KO is set, so no earlier move value remains beside it.
    animator->SetInteger("Attack", 0);
    animator->SetInteger("Passiv", 0);
    animator->SetInteger("KO", 10);
  }
  for (const auto& effect : FireGO) {
    if (engine::GameObject* o = effect.Get()) {
      o->SetActive(true);
      if (auto* particles = o->GetComponent<engine::ParticleSystem>()) particles->Play();
    }
  }
  NoMoreAction = true;
}

}  // namespace game
