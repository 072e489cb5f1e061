#pragma once

#include "engine/core/GameObject.h"

namespace game {

// A menu's advertising: the consent flow, the online requirement's border, and the rewarded
// advertisements of the reward buttons "Gold Reward" and "Boost Reward" (on `menu`) with the
// wait panel and the boost panel.
class MenuAdvertising {
 public:
  static void Build(engine::GameObject* canvas, engine::GameObject* menu);
};

}  // namespace game
