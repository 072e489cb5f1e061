#pragma once

#include "engine/core/Component.h"

namespace game {

// Carried by scenes; holds a count it never uses (the Silver wallet lives elsewhere).
class Coins : public engine::Component {
 public:
  void CalcCoins(int) {}

  int CurrentCoins = 0;
};

}  // namespace game
