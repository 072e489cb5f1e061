#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

namespace game {

// Facing and distance between the fighters.
class LookAtScript : public engine::Component {
 public:
  static inline float Distance = 0.0f;

  // Used by the set-up.
  engine::Ref<engine::Animator> MeshAnimator;
};

}  // namespace game
