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

// The ring's middle zone.
class MidPosition : public engine::Component {
 public:
  static inline std::int32_t PlayersInTheRing = 0;
};

}  // namespace game
