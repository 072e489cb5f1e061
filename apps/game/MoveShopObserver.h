#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/customization/Moves_Custom.h"

namespace runner {

// Watches the move shop once per frame and writes to the transcript what a player sees change:
// the fighter and style shown (owned, or locked with its price) and the move panel (move, level,
// price, damage and whether it can be upgraded).
class MoveShopObserver {
 public:
  void SceneLoaded() { search_ = true; }
  void Frame();

 private:
  bool search_ = true;
  engine::Ref<game::Moves_Custom> shop_;
  std::string shown_;
  std::string panel_;
};

}  // namespace runner
