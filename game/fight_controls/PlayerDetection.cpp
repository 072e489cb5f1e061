/*
 * Runs a repeating sight check and writes the result as two opposite flags into the BehaviourSetup
 * found at start. Without that component nothing is checked, and with no tagged collider in range
 * both flags keep their last values.
 */
#include "game/fight_controls/PlayerDetection.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/fight_controls/BehaviourSetup.h"

namespace game {

void PlayerDetection::RegisterMethods(engine::MethodTable& table) {
  table.Add("HitPlayer", &PlayerDetection::HitPlayer);
}

void PlayerDetection::Start() {
  behaviourSetup = GetGameObject().GetComponentInParent<BehaviourSetup>();
  // The method is called by name, so it relies on the entry made in RegisterMethods.
  InvokeRepeating("HitPlayer", 0.0f, LookInterval);
}

void PlayerDetection::HitPlayer() {
  BehaviourSetup* mode = behaviourSetup.Get();
  if (mode == nullptr) return;
  const engine::Transform& self = GetTransform();
  for (engine::Collider* collider : engine::Physics::OverlapSphere(self.Position(), range)) {
    if (collider == nullptr || !collider->GetGameObject().CompareTag(PlayerTag)) continue;
    const engine::Vector3 toPlayer = collider->GetTransform().Position() - self.Position();
    // angle is the full cone: the default 40 allows 20 degrees to each side, so 15 off centre
    // chases and 25 wanders.
    const bool seen = engine::Vector3::Angle(self.Forward(), toPlayer) <= angle / 2.0f;
    mode->isWondering = !seen;
    mode->isChasing = seen;
  }
}

}  // namespace game
