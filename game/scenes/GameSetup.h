#pragma once

namespace game {

// What every scene of the game leans on, registered once before the first scene: the content
// records and generated assets, the state behaviours the animator controllers name, the
// cosmetic catalogue and the sync indicator's template.
class GameSetup {
 public:
  static void RegisterContent();
};

}  // namespace game
