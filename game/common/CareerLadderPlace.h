#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// Where the career ladder stands: the part of the ladder (CareerStageSwiping) that the reward
// box, the level gate and the hints read and write, so they reach it without the modes.
class CareerLadderPlace : public engine::Component {
 public:
  // The ladder's length: 30 pages of five stages.
  static constexpr std::int32_t LadderStages = 150;

  std::int32_t CurrentStageCounter = 0;
  std::int32_t MaxStages = LadderStages;
  std::int32_t PageCounter_Index = 0;
  std::int32_t careerStageCityCounter = 0;
};

}  // namespace game
