/*
 * Both trigger callbacks share one helper that filters by tag and writes a fixed plane distance,
 * so leaving sets the constant 0.8 and not whatever value the camera had on entry.
 */
#include "game/presentation/CamInside.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace game {

namespace {

void SetNearPlane(engine::Collider& other, float nearPlane) {
  if (!other.GetGameObject().CompareTag(CamInside::CamTag)) return;
  if (auto* camera = other.GetGameObject().GetComponentInParent<engine::Camera>(true)) {
    camera->SetNearClipPlane(nearPlane);
  }
}

}  // namespace

void CamInside::OnTriggerEnter(engine::Collider& other) {
  SetNearPlane(other, InsideNearPlane);
}

void CamInside::OnTriggerExit(engine::Collider& other) {
  SetNearPlane(other, OutsideNearPlane);
}

}  // namespace game
