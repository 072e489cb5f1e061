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

// The round clock.
class RoundTimer : public engine::Component {
 public:
  float timer = 0.0f;
  float SpeedTime = 1.0f;
  bool StopTimer = false;
};

}  // namespace game
