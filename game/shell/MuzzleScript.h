#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace game {

// Muzzle flashes for animation events: FireOn shows them and plays its own sound, FireOff
// hides them.
class MuzzleScript : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);
  void FireOn();
  void FireOff();

  std::vector<engine::Ref<engine::GameObject>> muzzleFX;
};

}  // namespace game
