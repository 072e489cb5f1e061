#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

// Random explosions: after 1 s, one drawn explosion at a time plays its particle system, then
// 1, 2 or 3 whole seconds pass. An empty list does nothing.
class RandomExplosions : public engine::Component {
 public:
  void Start() override;

  std::vector<engine::Ref<engine::GameObject>> explosions;

 private:
  engine::Routine Explode();
};

}  // namespace game
