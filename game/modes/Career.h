#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/common/FighterStats.h"

namespace game {

// The career hub.
class Career : public engine::Component {
 public:
  // The career fighter shown.
  engine::Ref<FighterStats> Script_Prefab_Player1;
};

}  // namespace game
