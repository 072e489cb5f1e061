#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// A screen that lists the owned roster of the LoadCustomPlayers on its object. The loader hands
// it each dressed copy as it is made, then (for a screen built switched off) switches it on, so
// the screen's start finds them, then tells it the roster is complete. The screens above the
// roster (the mode pickers) take their copies through these hooks.
class OwnedRosterScreen {
 public:
  virtual ~OwnedRosterScreen() = default;

  // False for a screen that is on already and only reads the copies.
  virtual bool SwitchedOnByRoster() const { return true; }
  // One dressed copy of an owned fighter, in the roster's order.
  virtual void TakeOwnedFighter(engine::GameObject& /*copy*/) {}
  // Every copy is made and the screens are switched on.
  virtual void OwnedRosterMade(const std::vector<engine::Ref<engine::GameObject>>& /*copies*/) {}
};

}  // namespace game
