#pragma once

namespace game {

// The app shell's scenes ("IntroScene", "MainMenu", "EmptyScene", the quick fight's
// "CharacterScene") and its start-up hooks, which run once per engine before its first scene:
// the log settings and the render scale kept right on every scene load.
class ShellScenes {
 public:
  static void Register();
};

}  // namespace game
