#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The fighter picker of the challenge roads and tournament trees.
class ChallengeSelection : public engine::Component {
 public:
  // Fills and shows the picker from YourFighters for the current mode; called once, after the
  // owned roster filled the list.
  void StartChallange() {}

  // The player's owned fighter instances, in roster order.
  std::vector<engine::Ref<engine::GameObject>> YourFighters;
};

}  // namespace game
