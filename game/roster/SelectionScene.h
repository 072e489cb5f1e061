#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/common/FighterStats.h"

namespace game {

// The fighter selection and versus screens (the roster builds it).
class SelectionScene : public engine::Component {
 public:
  // The fighter shown on the player's side.
  engine::Ref<FighterStats> Script_Prefab_Player1;
};

}  // namespace game
