/*
 * Turns the camera toward a fighter's object once, then toward the same fighter's head on each
 * late update, with LookAtPlayer1Bool carrying the choice.
 */
#include "game/presentation/GettingUpCam.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

void LookAt(engine::Transform& camera, const engine::GameObject* target) {
  if (target == nullptr) return;
  const engine::Vector3 forward = target->GetTransform().Position() - camera.Position();
  // A target at the camera's own position gives no direction, so the rotation stays.
  if (forward.SqrMagnitude() > 1e-7f) camera.SetRotation(engine::Quaternion::LookRotation(forward));
}

}  // namespace

void GettingUpCam::InstantRotation(bool Player1Bool) {
  LookAt(GetTransform(), Player1Bool ? Player1GO.Get() : Player2GO.Get());
  LookAtPlayer1Bool = Player1Bool;
}

void GettingUpCam::LateUpdate() {
  LookAt(GetTransform(), LookAtPlayer1Bool ? HeadPlayer1GO.Get() : HeadPlayer2GO.Get());
}

}  // namespace game
