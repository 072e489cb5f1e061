#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/common/FighterStats.h"

namespace game {

// The versus, press and celebration screens' fighters (the roster builds it).
class Load_Career_Fighters : public engine::Component {
 public:
  // The player's fighter shown.
  engine::Ref<FighterStats> Script_Prefab_Player1;
};

}  // namespace game
