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

// The points decision.
class WinningByPoints : public engine::Component {
 public:
  void WinPoints() {}
  std::int32_t Player1Points2 = 0;
  std::int32_t Player2Points2 = 0;
};

}  // namespace game
