#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace game {

class Load_Career_Fighters;

// "CareerShow" and "CareerPress": the versus and press-conference screens before a career fight.
// The fighters' object carries the versus loader; each side has its labels; the boosts display,
// the currency bar, the fight button (to "MMA_GameScene") and the back button (to "Career").
class CareerShowScene {
 public:
  static constexpr const char* ShowName = "CareerShow";
  static constexpr const char* PressName = "CareerPress";
  static constexpr const char* FightersObject = "Fighters";

  static void Register();
  // The shared pieces of the screens around a fight: the holders "Player1GO" at (-1.2, 0, 0)
  // and "Player2GO" at (1.2, 0, 0), each with an animator, and a side's panel "Player1" or
  // "Player2" of labels (name, surname, country, style, five stats, total) and its flag and
  // weight-class images.
  static void Holders(Load_Career_Fighters& fighters);
  static void Side(engine::GameObject* canvas, Load_Career_Fighters& fighters, int side, float x);
  static void Build(const std::string& scene);
};

}  // namespace game
