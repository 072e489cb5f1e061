#pragma once

namespace game {

// A screen that lists the owned roster of the LoadCustomPlayers on its object: it is built
// switched off, and the loader switches it on once its copies are made, so the screen's start
// finds them.
class OwnedRosterScreen {
 public:
  virtual ~OwnedRosterScreen() = default;
};

}  // namespace game
