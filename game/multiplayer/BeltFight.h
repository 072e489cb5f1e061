#pragma once

#include "engine/core/Component.h"

namespace game {

// A development button: sets the win streak to 10 and reloads the lobby, so that the next start
// is the belt fight. The lobby adds it only in development builds.
class BeltFight : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void SimulateBeltFight();
};

}  // namespace game
