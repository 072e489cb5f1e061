#pragma once

#include <string>

namespace game {

// The version text this app reports: the configured one (the runner's setting) when set, else
// the build's. The one source of the preference "CurrentGameVersion" and of the version check.
class GameVersion {
 public:
  static std::string Current();
};

}  // namespace game
