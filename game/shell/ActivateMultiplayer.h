#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Shows the multiplayer back button when the game mode is "Multiplayer".
class ActivateMultiplayer : public engine::Component {
 public:
  void Start() override;

  engine::Ref<engine::GameObject> ActiavteMultiplayerBtn_BackGO;
};

}  // namespace game
