#pragma once

namespace game {

// What every scene of the game leans on, registered once before the first scene: the content
// records and generated assets, and the state behaviours the animator controllers name.
class GameSetup {
 public:
  static void RegisterContent();
};

}  // namespace game
