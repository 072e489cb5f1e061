#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// Called from a fighter's clips: pins the lying pose of a knock-out and rips off the shirt.
class FixRotationOnKeyFrame : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void Rotation_TO_Fix(std::string AnimationString);
  void RipOffShirt();
  void DestroyT_shirt();

  engine::Ref<engine::Transform> T_Shirt;
  engine::Ref<engine::GameObject> ScreamSoundGO;
};

}  // namespace game
