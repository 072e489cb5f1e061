#pragma once

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace game {

class SpawnScript;

// The fight's pause buttons: a multiplayer fight is never paused.
class pauseGame : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);
  void PauseGame();
  void ReturnGame();

  engine::Ref<SpawnScript> SS;
};

}  // namespace game
