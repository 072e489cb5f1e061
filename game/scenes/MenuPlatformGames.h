#pragma once

#include "engine/core/GameObject.h"

namespace game {

// The menu's platform games: "Games Sign In" (the local user, with the profile picture, which
// also opens the multiplayer entry of the router on `routerObject`), "Achievements" and
// "Leaderboard" on `menu`.
class MenuPlatformGames {
 public:
  static void Build(engine::GameObject* menu, engine::GameObject* routerObject);
};

}  // namespace game
