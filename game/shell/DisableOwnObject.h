#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"

namespace game {

// Hides its own object on request.
class DisableOwnObject : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table) {
    table.Add("DisableGOFunc", &DisableOwnObject::DisableGOFunc);
  }
  void DisableGOFunc() { GetGameObject().SetActive(false); }
};

}  // namespace game
