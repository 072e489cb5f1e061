#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace game {

// A positional shake: while `shakeDuration` is above 0 the local position jitters about the one
// stored when enabled; at 0 it is put back. The scene or an animation sets the duration.
class CamShake : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  engine::Ref<engine::Transform> camTransform;
  float shakeDuration = 0.0f;
  float shakeAmount = 0.7f;
  float decreaseFactor = 1.0f;
  engine::Vector3 originalPos;
};

}  // namespace game
