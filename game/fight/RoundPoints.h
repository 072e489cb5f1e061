#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// The round scoring.
class RoundPoints : public engine::Component {
 public:
  std::int32_t ExtraMinuesPlayer1 = 0;
  std::int32_t ExtraMinuesPlayer2 = 0;
};

}  // namespace game
