#pragma once

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace game {

class Controller;

// The intro model's animation event for the glove touch: plays the fight controls' glove sound.
class SecondaryFighterMesh : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);
  void PlayGreetGloveGround();

  engine::Ref<Controller> Controller_Script;
};

}  // namespace game
