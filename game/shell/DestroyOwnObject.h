#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"

namespace game {

// Hides its own object on request (the object is kept, not destroyed).
class DestroyOwnObject : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table) {
    table.Add("DestroyThisObject", &DestroyOwnObject::DestroyThisObject);
  }
  void DestroyThisObject() { GetGameObject().SetActive(false); }
};

}  // namespace game
