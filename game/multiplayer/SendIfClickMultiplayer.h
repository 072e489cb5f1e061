#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// A card handler that stores its own object's name as the chosen event. No card is bound to it:
// the event is an integer everywhere it is read, and the picker's start button chooses it.
class SendIfClickMultiplayer : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void MultiplayerPressed();

  engine::Ref<engine::GameObject> ScrollGO;
};

}  // namespace game
