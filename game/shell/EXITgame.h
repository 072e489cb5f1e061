#pragma once

#include "engine/core/Component.h"

namespace game {

// Quit and restart buttons.
class EXITgame : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  // Quits the application.
  void ExitGame();
  // Loads "MMA_GameScene" at once: the fight again with the same preferences and files.
  void RestartLevel();
};

}  // namespace game
