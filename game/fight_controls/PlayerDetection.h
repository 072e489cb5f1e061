#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class BehaviourSetup;

// A walker's eyes: every 0.3 s (the first look at start) it looks for colliders of objects
// tagged "Player" within `range`; one within half of `angle` of its forward direction makes the
// walker chase, one outside it makes it wander. With several the last one decides.
class PlayerDetection : public engine::Component {
 public:
  static constexpr std::string_view PlayerTag = "Player";
  static constexpr float LookInterval = 0.3f;

  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  void HitPlayer();

  engine::Ref<BehaviourSetup> behaviourSetup;
  float range = 7.0f;
  float angle = 40.0f;
};

}  // namespace game
