#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Ending;
class WinBoard;
class WinningByPoints;
struct FightSceneValues;

// The fight scene's ending and results board: the board on the canvas with its cloud push and
// the advertisement relay; the ending's cameras, spots (at a standing fighter's root height),
// replay and skip controls; the points decision; the board's texts, statistics cells and exits
// (a rematch restarts the fight, leaving goes through the scene router).
class FightEndingParts {
 public:
  struct Board {
    engine::GameObject* object;  // "WinBoard", hidden until the ending shows it
    WinBoard* board;
    engine::GameObject* ads;  // "Commercial_ADS"
  };
  static Board BuildBoard(engine::GameObject& canvas);

  struct EndScene {
    engine::GameObject* canvas;
    engine::GameObject* attackButtons;
    engine::GameObject* cameras;
    engine::GameObject* joystick;
    engine::GameObject* miniGame;
    engine::GameObject* sounds;
    engine::GameObject* ads;
    engine::GameObject* board;
    engine::GameObject* logic;
    engine::GameObject* player1;
    engine::GameObject* player2;
    Ending* ending;
    WinningByPoints* decision;
    const FightSceneValues* values;
  };
  // The ending's objects and references, then the points decision's.
  static void WireEnding(const EndScene& s);
  // The board's references, texts and exits.
  static void WireBoard(const EndScene& s);
};

}  // namespace game
