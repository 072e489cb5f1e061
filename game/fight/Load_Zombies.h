#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The survival monster templates the set-up draws from.
class Load_Zombies : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> allMonsters;
  std::vector<engine::Ref<engine::GameObject>> allInfected;
  std::vector<engine::Ref<engine::GameObject>> allMutants;
};

}  // namespace game
