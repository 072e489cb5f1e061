#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The crowd playback of a location: the arena shows its not-in-game crowd outside the fighting.
class PlayMeshSequence : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Not_IngameCrowed_GO;
};

}  // namespace game
