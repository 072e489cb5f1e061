#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Ending;
class SkipScript;
class StartScript;

// The fight scene's intro skip controls and the knock-out replay's cameras, clips and controls.
class FightIntroAndReplayParts {
 public:
  struct SkipScene {
    SkipScript* skip;
    StartScript* director;  // its corner cameras and logo wipe are set
    engine::GameObject* canvas;
  };
  // The four step buttons, the skip-to-fight button and the skip-everything button, each bound
  // to its skip.
  static void BuildSkip(const SkipScene& s);

  struct ReplayScene {
    Ending* ending;  // after the ending's wiring: its replay panel and replay cameras
    StartScript* director;
    engine::GameObject* logic;  // the controller object
    engine::GameObject* cameras;
    engine::GameObject* player1;
    engine::GameObject* player2;
    engine::GameObject* board;  // the results board (may be none)
    float rootHeight;           // a standing fighter's root
  };
  // The replay cameras' aims, the pitched punches, the switch buttons, the re-enactment's three
  // fixed cameras and poses, the older replay flow and the board switch of the next-round camera.
  static void BuildReplay(const ReplayScene& s);
};

}  // namespace game
