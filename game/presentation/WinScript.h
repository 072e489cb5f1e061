#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

// The older replay-and-celebration flow's start and its last camera switch, on the controller
// object beside `ReplayScript`. A scene may start it with Win; no component does.
class WinScript : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);
  // Player1KO: player 1 was knocked out.
  void Win(bool Player1KO);
  // Gives the fight back its director and interface, the fighters without their attacks.
  void ActivaceWinAgain();
  void Update() override;

  engine::Ref<engine::GameObject> HidePlayerBorder;
  engine::Ref<engine::GameObject> OldCarema;
  engine::Ref<engine::GameObject> WinCamera1;
  engine::Ref<engine::GameObject> WinCamera2;
  engine::Ref<engine::GameObject> BigBorderGO;
  engine::Ref<engine::GameObject> ButtonsGO;
  engine::Ref<engine::GameObject> ButtonsGO1;
  engine::Ref<engine::GameObject> ButtonsGO2;
  engine::Ref<engine::GameObject> ButtonsGO3;
  engine::Ref<engine::GameObject> KOBarBorder1;
  engine::Ref<engine::GameObject> KOBarBorder2;
  engine::Ref<engine::GameObject> SuperPunchBorder;
  engine::Ref<engine::GameObject> Player1;
  engine::Ref<engine::GameObject> Player2;
  // The delayed switch to the win cameras is armed.
  bool StartWinBoardBool = false;
  float timer = 0.0f;
  bool Player1KOs = false;

 private:
  void ShowInterface(bool shown);
  engine::Routine SecondWinCamera(float waitTime);
};

}  // namespace game
