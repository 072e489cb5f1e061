#pragma once

#include <string>

namespace game {

// "CareerShow" and "CareerPress": the versus and press-conference screens before a career fight.
// The fighters' object carries the versus loader; each side has its labels; the boosts display,
// the currency bar, the fight button (to "MMA_GameScene") and the back button (to "Career").
class CareerShowScene {
 public:
  static constexpr const char* ShowName = "CareerShow";
  static constexpr const char* PressName = "CareerPress";
  static constexpr const char* FightersObject = "Fighters";

  static void Register();
  static void Build(const std::string& scene);
};

}  // namespace game
