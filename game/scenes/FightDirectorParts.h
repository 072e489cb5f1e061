#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/scenes/FightFighterParts.h"
#include "game/scenes/FightHudParts.h"
#include "game/scenes/FightRingParts.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Arena_Script;
class Controller;
class CornerMiniGame;
class Ending;
class Load_Moves;
class Load_Zombies;
class RoundPoints;
class RoundTimer;
class SkipScript;
class Sounds;
class SpawnScript;
class StartScript;
class TouchScript;
class WinningByPoints;

// The fight director's part of the fight scene: the referees, the cameras, the corner teams,
// crews and staff, the crowd's sound objects, and the controller object with the fight's
// one-per-scene components; the set-up's and the director's references to the other parts.
class FightDirectorParts {
 public:
  struct Referees {
    engine::GameObject* regular;
    engine::GameObject* brusk;
    engine::GameObject* santa;
    engine::GameObject* walking;  // "Ref_AI"
    engine::GameObject* walkingBrawling;
    engine::GameObject* walkingXmas;
  };
  static Referees BuildReferees();

  struct Cameras {
    engine::GameObject* root;
    engine::GameObject* main;
    engine::GameObject* back;
    engine::GameObject* redCornerStart;
    engine::GameObject* blueCornerStart;
    engine::GameObject* redCornerCam;
    engine::GameObject* blueCornerCam;
    engine::GameObject* nextRound;
    engine::GameObject* greet;
    engine::GameObject* introRed;
    engine::GameObject* introBlue;
    engine::GameObject* betweenWave;
    engine::GameObject* replay;
    engine::GameObject* allCams;
  };
  static Cameras BuildCameras();

  using Objects = std::vector<engine::Ref<engine::GameObject>>;
  struct Staff {
    Objects redStaff;
    Objects blueStaff;
    Objects staff;
    engine::GameObject* startStaff;
    engine::GameObject* endStaff;
    Objects blueCrew;
    Objects redCrew;
    engine::GameObject* greetScene;
    Objects spotlights;
    engine::GameObject* aiPaths;
    engine::GameObject* rampageMode;
  };
  static Staff BuildStaff();

  struct SoundObjects {
    engine::GameObject* object;  // "Sounds"
    Sounds* sounds;
    engine::GameObject* cheering1;
    engine::GameObject* cheering2;
    engine::GameObject* ambient;
    engine::GameObject* fenceCrowd;
    engine::GameObject* refGreetSound;
  };
  static SoundObjects BuildSoundObjects();

  struct Logic {
    engine::GameObject* object;
    SpawnScript* spawn;
    Load_Moves* loader;
    Load_Zombies* zombies;
    Arena_Script* arena;
    StartScript* director;
    RoundTimer* timer;
    RoundPoints* points;
    WinningByPoints* decision;
    Ending* ending;
    Controller* controls;
    TouchScript* touch;
    SkipScript* skip;
  };
  // The controller object with the fight's one-per-scene components (the set-up first: it builds
  // the fighters in its awake, before any fight component starts), the pause on the canvas, and
  // the survival monsters by body.
  static Logic BuildLogic(engine::GameObject& canvas);

  struct SetUpScene {
    const Logic* logic;
    const FightFighterParts::Fighter* player1;
    const FightFighterParts::Fighter* player2;
    engine::GameObject* glass;
    const SoundObjects* sounds;
    const FightHudParts::Hud* hud;
    CornerMiniGame* miniGame;
    engine::GameObject* miniGameObject;
  };
  static void WireSetUp(const SetUpScene& s);

  struct DirectorScene {
    const Logic* logic;
    const FightFighterParts::Fighter* player1;
    const FightFighterParts::Fighter* player2;
    engine::GameObject* glass;
    const FightRingParts::Ring* ring;
    const FightRingParts::Marks* marks;
    const Referees* referees;
    const Cameras* cameras;
    const Staff* staff;
    const SoundObjects* sounds;
    const FightHudParts::Hud* hud;
    const FightHudParts::Options* options;
    engine::GameObject* ads;
    const FightSceneValues* values;
  };
  static void WireDirector(const DirectorScene& s);
};

}  // namespace game
