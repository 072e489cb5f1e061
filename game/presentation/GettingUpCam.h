#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The camera of the get-up sequence: it turns at once toward the downed fighter, then keeps
// looking at his head every frame while it is shown.
class GettingUpCam : public engine::Component {
 public:
  // Player1Bool: player 1 is the one down.
  void InstantRotation(bool Player1Bool);
  void LateUpdate() override;

  engine::Ref<engine::GameObject> Player1GO;
  engine::Ref<engine::GameObject> Player2GO;
  engine::Ref<engine::GameObject> HeadPlayer1GO;
  engine::Ref<engine::GameObject> HeadPlayer2GO;
  bool LookAtPlayer1Bool = false;
};

}  // namespace game
