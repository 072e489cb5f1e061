#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// The career ladder.
class CareerStageSwiping : public engine::Component {
 public:
  // Stages won: the 0-based index of the next stage.
  std::int32_t CurrentStageCounter = 0;
  // Stages of the ladder: 150 once the fighter's career exists (30 pages of 5).
  std::int32_t MaxStages = 0;
  // The ladder page on screen.
  std::int32_t PageCounter_Index = 0;
  // The career city on screen (a pair of pages): the page index / 2.
  std::int32_t careerStageCityCounter = 0;
};

}  // namespace game
