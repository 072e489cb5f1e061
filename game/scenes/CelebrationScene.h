#pragma once

#include <string>

namespace game {

// The six celebration scenes after a won fight ("CelebrationScene",
// "CelebrationScene_Multiplayer", "GRAND FINAL CELEBRATION", "Celebration BRAWLING",
// "Celebration PRISON", "Celebration WAR ZONE"): the fighters' object "Fighters" with the
// loader of the screens around a fight on its holders, both sides' labels, the title and the
// button "MainMenu" (the router, to "MainMenu"). The plain, multiplayer and grand-final ones have the
// "Stage Light" whose tint cycles (`ColorScript`); "Celebration WAR ZONE" has "Explosions"
// (`RandomExplosions` over three; `RequiresDepthTexture` while they are up).
class CelebrationScene {
 public:
  static constexpr const char* FightersObject = "Fighters";
  static constexpr const char* StageLightObject = "Stage Light";
  static constexpr const char* ExplosionsObject = "Explosions";
  static constexpr int ExplosionCount = 3;
  // A burst and its sparks, over before the next can come.
  static constexpr float ExplosionSeconds = 0.4f;

  static void Register();
  static void Build(const std::string& scene);
};

}  // namespace game
