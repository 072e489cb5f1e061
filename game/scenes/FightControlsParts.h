#pragma once

#include "game/scenes/FightFighterParts.h"

namespace engine {
class GameObject;
class VirtualJoystick;
}  // namespace engine

namespace game {

class Controller;
class MidPosition;
class RoundTimer;
class TouchScript;
struct FightSceneValues;

// The fight scene's controls: the corner mini-game's mash bar, the player's controls and touch
// steps, the attack buttons, the grappling (both fighters' Tackle, the controls' and the
// computer's clinch starters with their spots, the clinch and takedown buttons) and the ground
// game's and the meters' part of the HUD.
class FightControlsParts {
 public:
  // The corner mini-game's bar on the canvas.
  static engine::GameObject* BuildMiniGame(engine::GameObject& canvas);

  struct ControlsScene {
    Controller* controls;
    TouchScript* touch;
    engine::GameObject* sideCamera;  // the scene's main camera
    engine::GameObject* backCamera;
    engine::GameObject* allCams;
    const FightFighterParts::Fighter* player1;
    const FightFighterParts::Fighter* player2;
    engine::VirtualJoystick* movementStick;
  };
  // The controls' cameras, the fighters' hitboxes and animators; the touch steps' fighter and
  // stick.
  static void WireControls(const ControlsScene& s);

  // The stand-up attack buttons (codes 1 to 6, dodge 9 and block 10) under `attackButtons`, and
  // the controls' opponent.
  static void BuildAttackButtons(engine::GameObject& attackButtons, Controller& controls, engine::GameObject& player1,
                                 engine::GameObject& player2);

  struct GrappleScene {
    engine::GameObject* player1;
    engine::GameObject* player2;
    engine::GameObject* logic;
    engine::GameObject* standUpPanel;  // the whole stand-up button panel
    engine::GameObject* attackButtons;
    engine::GameObject* joystick;
    engine::GameObject* miniGame;
    engine::GameObject* mainCamera;
    Controller* controls;
    TouchScript* touch;
    RoundTimer* timer;
    MidPosition* middle;
    const FightSceneValues* values;
  };
  static void WireGrapple(const GrappleScene& s);

  // The mash bar with its button, the special buttons, the meter bars and the three ground
  // panels (on top: punches and the elbow, hammer and submission buttons; the ground meter;
  // underneath: the ground clinch buttons).
  struct GroundScene {
    engine::GameObject* canvas;
    engine::GameObject* attackButtons;
    engine::GameObject* miniGame;
    engine::GameObject* topPanel;
    engine::GameObject* meterPanel;
    engine::GameObject* underneathPanel;
    engine::GameObject* player1;
    engine::GameObject* player2;
    engine::GameObject* mainCamera;
    const FightSceneValues* values;
  };
  static void WireGroundGame(const GroundScene& s);
};

}  // namespace game
