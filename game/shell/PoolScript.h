#pragma once

#include <vector>
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Carried by scenes; has no effect on play.
class PoolScript : public engine::Component {
 public:
  void Start() override { PooledGO.clear(); }

  std::vector<engine::Ref<engine::GameObject>> PooledGO;
};

}  // namespace game
