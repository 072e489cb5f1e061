#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// The career ladder.
class CareerStageSwiping : public engine::Component {
 public:
  // Stages won: the 0-based index of the next stage.
  std::int32_t CurrentStageCounter = 0;
};

}  // namespace game
