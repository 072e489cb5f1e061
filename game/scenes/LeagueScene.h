#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// "League": the league season screen. The league object carries the season; the screen shows the
// player's fighter, the table (a short and a long list of 16 rows), the opponent's card with its
// scaled stats, the position gold, the fight button (to "MMA_GameScene"), the season end with the
// play-off button, the win and lose panels and the reset button, and the back button.
class LeagueScene {
 public:
  static constexpr const char* Name = "League";
  static constexpr const char* LeagueObject = "League";

  // The gold units of table positions 0 to 15 (Scenes/League.json, "goldPerPosition"). False
  // with the reason for a text that is no object or a list that is not 16 whole numbers from 0 to
  // 1000000 (out is left as it was).
  static bool ParseGoldPerPosition(const std::string& text, std::vector<std::int32_t>& out, std::string& error);

  static void Register();
  static void Build();
};

}  // namespace game
