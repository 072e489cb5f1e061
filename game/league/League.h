#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/common/FighterStats.h"

namespace game {

// The league screen: a local season of 16 fighters (ids 0 to 14 drawn from the roster, 15 the
// player's league fighter) in 15 rounds of a fixed round robin.
//
// The static entry points are how the end of a fight and the results board change the league.
class League : public engine::Component {
 public:
  static constexpr std::int32_t PlayerId = 15;
  static constexpr std::int32_t Rounds = 15;
  // The player's opponent id per round.
  static constexpr std::array<std::int32_t, Rounds> StageOpponentIndex{14, 1, 13, 11, 9, 7,  5, 3,
                                                                       0,  2, 4,  6,  8, 10, 12};

  // The season's progress (Name, Stage, FightStage, Result<r>, MyOpponent).
  static constexpr const char* SeasonFile = "MY_Cyber_League.txt";
  // The play-off progress (PlayOffStage).
  static constexpr const char* PlayOffFile = "My_Cyber_League.txt";
  // The table: Opponent<id>, OpponentName<id>, WonFights<id>, LostFights<id>, Points<id>,
  // MatchesPlayed<id>. Its existence means a season is in progress.
  static constexpr const char* TableFile = "My_Cyber_League_Opponents.txt";
  static constexpr const char* OpponentCacheFile = "My_Cyber_League_Current_Opponent.txt";
  static constexpr const char* FinalsFile = "My_CyberLeague_PlayOffs_Finals.txt";

  // The player's result of the round being fought, once per fight: the first result of a round
  // is stored and the round advanced; a rematch of the same round before the screen reopens
  // can only turn a recorded loss into the new outcome. Then both fighters' table counters.
  static void SavePlayerFight(bool playerWon);
  // Adds `count` bouts (negative to take them back) to one fighter's table counters.
  static void AddFightResult(std::int32_t fighterID, bool won, std::int32_t count);
  // Deletes the league and play-off progress: the next visit starts from the picker.
  static void ClearLeagueSave();

  // The player's league fighter shown.
  engine::Ref<FighterStats> ourFighterStats;
};

}  // namespace game
