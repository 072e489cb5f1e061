#pragma once

#include "engine/core/Component.h"

namespace engine {
class MethodTable;
}

namespace game {

// The development builds' test panel: 1000 Gold or 1000 Silver per press, no redraw. Release
// builds ignore the presses.
class AddGold : public engine::Component {
 public:
  static constexpr int Amount = 1000;

  static void RegisterMethods(engine::MethodTable& table);

  void AddGoldFunc();
  void AddSilverFunc();
};

}  // namespace game
