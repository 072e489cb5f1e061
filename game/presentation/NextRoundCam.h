#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The results-board switch of the corner-camera set (bound by the scene; no code calls it).
class NextRoundCam : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);
  // Switches the results board on.
  void WinBoardShow();

  engine::Ref<engine::GameObject> GameLogicGo;
  engine::Ref<engine::GameObject> WinBoardGO;
};

}  // namespace game
