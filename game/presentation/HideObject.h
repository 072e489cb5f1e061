#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class MethodTable;
}  // namespace engine

namespace game {

// Switches `ObjectToHide` off, for a button or an animation event of the scene.
class HideObject : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void HideThisGO();

  engine::Ref<engine::GameObject> ObjectToHide;
};

}  // namespace game
