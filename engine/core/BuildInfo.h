#pragma once

namespace engine {

// What kind of build this is. A development build (the dev preset) turns on the game's
// diagnostics; tests may switch it per engine.
class BuildInfo {
 public:
  static bool IsDevelopmentBuild();
  static void SetDevelopmentBuild(bool on);
  // What the program was built as, whatever an engine's switch says: for what is decided once
  // per process, before any engine runs (the scenes the runner offers).
  static bool BuiltForDevelopment();
};

}  // namespace engine
