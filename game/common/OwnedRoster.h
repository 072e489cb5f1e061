#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The owned roster of a fighter screen (LoadCustomPlayers is it): the dressed scene copies of the
// player's fighters, in roster order, for the screens below the roster that list them.
class OwnedRoster {
 public:
  virtual ~OwnedRoster() = default;

  virtual const std::vector<engine::Ref<engine::GameObject>>& OwnedFighterCopies() const = 0;
};

}  // namespace game
