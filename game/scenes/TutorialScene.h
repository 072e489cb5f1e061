#pragma once

namespace game {

// The scene "Tutorial": the fight scene's builder in tutorial mode, without its ending and
// results board, with the tutorial pair, the tutorial controller on the object "Tutorial", its
// intro, task and hint panels with their buttons, the markers of the critical stage, the sound
// object and the rage object. Values come from "Scenes/Tutorial.json".
class TutorialScene {
 public:
  static constexpr const char* Name = "Tutorial";
  static constexpr const char* ControllerName = "Tutorial";
  static constexpr const char* ValuesPath = "Scenes/Tutorial.json";

  static void Register();
  static void Build();
};

}  // namespace game
