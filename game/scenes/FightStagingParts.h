#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Arena_Script;
class StartScript;
class Ending;
class SkipScript;
class Sounds;

// The fight scene's staging: the places, cameras, crowd sets, fog, boards, materials, texture
// lists and sounds the arena dressing chooses from, wired into the arena component.
class FightStagingParts {
 public:
  struct ArenaScene {
    Arena_Script* arena;
    StartScript* director;
    Ending* ending;
    SkipScript* skip;
    Sounds* sounds;
    engine::GameObject* cameras;       // the scene's camera root
    engine::GameObject* soundsObject;  // the fight's sound objects' parent
    engine::GameObject* ambient;       // the ambient audio source
    engine::GameObject* cheering1;
    engine::GameObject* cheering2;
    engine::GameObject* skipButton;  // the intro skip button
    engine::GameObject* regularRing;
    engine::GameObject* brawlingRing;
  };
  // An undressed fight keeps the medium start camera and crowd sets.
  static void BuildArena(const ArenaScene& s);

  struct CameraScene {
    engine::GameObject* sideCamera;  // the scene's main camera
    engine::GameObject* backCamera;
    engine::GameObject* player1;
    engine::GameObject* player2;
    engine::GameObject* head1;
    engine::GameObject* head2;
    float ringHalfSize;
  };
  // Both fight cameras' orbit values, their shake rigs and "Cam" colliders, the get-up camera's
  // fighters (after the knock-down wiring), and the ring's near-plane volume.
  static void BuildFightCameras(const CameraScene& s);

  struct SoundScene {
    Sounds* sounds;
    Arena_Script* arena;  // after BuildArena: its announcer and cheering players
    StartScript* director;
    Ending* ending;
    engine::GameObject* logic;  // the controller, whose source plays the knock-out sting
    engine::GameObject* soundsObject;
    engine::GameObject* player1;
    engine::GameObject* player2;
  };
  // The fight's clips (silent, of their lengths), the commentator's lines, the announcer, the
  // ending's stings and the hit sounds of the cheering players.
  static void BuildSounds(const SoundScene& s);

  // The knock-out's flash over the whole screen (`Ending.EndingFlashingUI`): it takes no touch,
  // and its "FlashingAnimation" hides it again at its end (`HideObject`, from the clip's event).
  static void BuildEndingFlash(Ending& ending, engine::GameObject& canvas);
};

}  // namespace game
