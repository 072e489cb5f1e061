#pragma once

#include "engine/core/Component.h"

namespace game {

// A trigger volume inside the ring: the fight camera's "Cam" collider entering it brings the
// near clip plane in to 0.01; leaving puts it back to 0.8.
class CamInside : public engine::Component {
 public:
  static constexpr const char* CamTag = "Cam";
  static constexpr float InsideNearPlane = 0.01f;
  static constexpr float OutsideNearPlane = 0.8f;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
