#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/common/FighterStats.h"

namespace game {

// The league screen.
class League : public engine::Component {
 public:
  // The player's league fighter shown.
  engine::Ref<FighterStats> ourFighterStats;
};

}  // namespace game
