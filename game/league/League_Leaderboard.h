#pragma once

#include <cstdint>
#include <string>

namespace game {

// One row of the league table.
struct League_Leaderboard {
  std::string fighterName;     // ShownName
  std::string fighterSurname;  // Surname
  std::string prefabName;      // Name: the template and, for the player, the save file; the row's identity
  std::int32_t matchesWon = 0;
  std::int32_t matchesLost = 0;
  std::int32_t totalPoints = 0;  // 2 per win
  std::int32_t matchesPlayed = 0;
};

}  // namespace game
