#pragma once

namespace engine {

// What kind of build this is. A development build (the dev preset) turns on the game's
// diagnostics; tests may switch it per engine.
class BuildInfo {
 public:
  static bool IsDevelopmentBuild();
  static void SetDevelopmentBuild(bool on);
};

}  // namespace engine
