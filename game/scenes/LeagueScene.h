#pragma once

namespace game {

// "League": the league season screen. The league object carries the season; the screen shows the
// player's fighter, the table (a short and a long list of 16 rows), the opponent's card with its
// scaled stats, the position gold, the fight button (to "MMA_GameScene"), the season end with the
// play-off button, the win and lose panels and the reset button, and the back button.
class LeagueScene {
 public:
  static constexpr const char* Name = "League";
  static constexpr const char* LeagueObject = "League";

  static void Register();
  static void Build();
};

}  // namespace game
