#pragma once

#include <string>
#include <vector>

namespace game {

// The story mode's pictures, made by code: a vertical two-colour gradient per name, registered
// as sprites under "Journey/Art/<Name>" so that content names them by resource path.
class JourneyArt {
 public:
  static constexpr const char* Folder = "Journey/Art";
  static const std::vector<std::string>& Names();
  // Registers every picture once per process (the sprites are made per engine on first load).
  static void Register();
};

}  // namespace game
