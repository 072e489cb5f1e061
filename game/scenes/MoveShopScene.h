#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// "Moves" and its multiplayer variant "MovesMultiplayer": the move shop's object with
// `Moves_Custom` (and, in "Moves", the owned-roster loader that switches it on), the stand, the
// fighter and style carousels, the locked-style frame with its price, buy button and stamp, the
// stand-up slots and move panel, the ground panel, the currency bar, the cloud-save runner and
// the back button. Its values come from "Scenes/Moves.json".
class MoveShopScene {
 public:
  static constexpr const char* Name = "Moves";
  static constexpr const char* MultiplayerName = "MovesMultiplayer";
  static constexpr const char* ScreenObject = "Moves";

  struct Values {
    // The style templates under "Styles/", in the fighters' style order.
    std::vector<std::string> styles{"CLASSIC", "STANDARD", "FREESTYLE", "BRAWLER",
                                    "BRUISER", "STING",    "FURY",      "OLD SCHOOL"};
    std::int32_t slots = 7;
    float maxBaseDamage = 600.0f;
    float maxStaminaCost = 30.0f;
    float maxKnockoutValue = 4.0f;
  };
  // Reads the scene's values; false with the reason for a malformed text (`out` then holds the
  // built-in values).
  static bool Parse(const std::string& text, Values& out, std::string& error);
  // The shipped values, or the built-in ones (logged) when the file is missing or malformed.
  static Values Load();

  static void Register();
  static void Build(bool multiplayer);
};

}  // namespace game
