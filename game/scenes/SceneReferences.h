#pragma once

namespace game {

// The references the game's components need their scene to set, declared once to the engine's
// required-reference check (a development build logs each one a loaded scene leaves unset).
class SceneReferences {
 public:
  static void Declare();
};

}  // namespace game
