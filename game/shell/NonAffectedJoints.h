#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// A joint record that nothing uses.
struct NonAffectedJoints {
  engine::Ref<engine::Transform> joint;
  float effect = 0.0f;
};

}  // namespace game
