#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "game/fight/RoundPoints.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class VirtualJoystick;
}  // namespace engine

namespace game {

class AI_Options;
class JoyStickShow;
class SpawnScript;
struct FightSceneValues;

// The fight scene's HUD on its canvas: the round panel with the clock, the round scores, the
// name plates, each fighter's bars, counters, critical banner, body and combo pictures, the
// button panels, the movement stick, the skip button, the logo wipe and the between-rounds
// hints; the options panel over it; the pause button and its cover.
class FightHudParts {
 public:
  using Scores = std::array<engine::Ref<engine::Text>, RoundPoints::kSlots>;
  struct Hud {
    engine::GameObject* canvas;
    engine::GameObject* roundPanel;
    engine::Text* clockText;
    engine::Text* roundText;
    engine::GameObject* brawlingPanel;
    engine::GameObject* scoreBoard;
    Scores scores1;
    Scores scores2;
    engine::GameObject* plates;
    engine::Text* name1;
    engine::Text* name2;
    engine::Image* flag1;
    engine::Image* flag2;
    engine::GameObject* bars;
    engine::GameObject* bigBorder;
    engine::GameObject* attackBtnsGO;  // the whole stand-up button panel
    engine::GameObject* attackBtns;    // the attack buttons in it
    engine::GameObject* groundBtns1;
    engine::GameObject* groundBtns2;
    engine::GameObject* groundPassiv;
    engine::GameObject* joystick;
    engine::VirtualJoystick* movementStick;
    JoyStickShow* joystickShow;
    JoyStickShow* optionsJoystickShow;
    engine::GameObject* skipButton;
    engine::GameObject* logo;
    engine::GameObject* betweenRounds;
  };
  // The canvas and the HUD, both fighters' parts on their sides of the bars.
  static Hud Build(engine::GameObject& player1, engine::GameObject& player2, const FightSceneValues& v);

  // One fighter's part of the HUD, on its side of the bars: the health and stamina bars with
  // their numbers, the blow counters, the critical banner with its count, and the body picture
  // whose colour shows the critical counter. The player's side also carries the combo pictures.
  static void BuildFighterHud(engine::GameObject& fighter, engine::GameObject* bars, bool player1);

  struct Options {
    engine::GameObject* panel;
    AI_Options* options;
    engine::GameObject* firstTime;  // the first-time title, which holds the fight until closed
  };
  static Options BuildOptions(engine::GameObject& canvas);

  // The pause button and the cover it shows while the fight is paused (a multiplayer fight is
  // never paused, so it shows none there).
  static void PlacePause(engine::GameObject& canvas, engine::GameObject& logic, SpawnScript& spawn);
};

}  // namespace game
