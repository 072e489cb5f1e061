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
class Sprite;
}  // namespace engine

namespace game {

// The getting-up camera.
class GettingUpCam : public engine::Component {
 public:
  void InstantRotation(bool) {}
};

}  // namespace game
