/*
 * OnEnable stores the rest position that Update jitters around, so it needs the transform Awake
 * falls back to; with no duration left, Update still writes that rest position every frame.
 */
#include "game/presentation/CamShake.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

void CamShake::Awake() {
  if (!camTransform) camTransform = &GetTransform();
}

void CamShake::OnEnable() {
  if (engine::Transform* t = camTransform.Get()) originalPos = t->LocalPosition();
}

void CamShake::Update() {
  engine::Transform* t = camTransform.Get();
  if (t == nullptr) return;
  if (shakeDuration > 0.0f) {
    t->SetLocalPosition(originalPos + engine::Random::InsideUnitSphere() * shakeAmount);
    shakeDuration -= engine::Time::DeltaTime() * decreaseFactor;
  } else {
    shakeDuration = 0.0f;
    t->SetLocalPosition(originalPos);
  }
}

}  // namespace game
