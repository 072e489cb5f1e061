#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Carried by scenes; has no effect on play (it only ever read "Player1" and dropped it).
class PlayerInstantiateScript : public engine::Component {
 public:
  engine::Ref<engine::Transform> playerPos;
};

}  // namespace game
