#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The fighter picker of the career and quick-fight screens. Switched off in its scene until the
// owned roster (LoadCustomPlayers) has appended the player's fighter instances and switched it on.
class CareerSelection : public engine::Component {
 public:
  // The choices: the owned fighter instances, in roster order.
  std::vector<engine::Ref<engine::GameObject>> Light_Weight_list;
};

}  // namespace game
