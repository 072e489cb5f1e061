#pragma once

#include <string>

namespace game {

// The six celebration scenes after a won fight ("CelebrationScene",
// "CelebrationScene_Multiplayer", "GRAND FINAL CELEBRATION", "Celebration BRAWLING",
// "Celebration PRISON", "Celebration WAR ZONE"): the fighters' object "Fighters" with the
// loader of the screens around a fight on its holders, both sides' labels, the title and the
// button "MainMenu" (the router, to "MainMenu").
class CelebrationScene {
 public:
  static constexpr const char* FightersObject = "Fighters";

  static void Register();
  static void Build(const std::string& scene);
};

}  // namespace game
