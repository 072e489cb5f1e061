#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// A mission, on a template object under "Missions": the conditions a fight must meet (each set
// one counts), once or Wins_In_A_Row times, and what it pays. The template object's name is the
// mission's key in the progress file MissionName.txt.
class MissionPrefab : public engine::Component {
 public:
  enum class Catetegory { QuickFight = 0, Tournament = 1, Challanges = 2, Special = 3, Multiplayer = 4 };
  enum class GameMode {
    None = 0,
    Career = 1,
    QuickFight = 2,
    LW_Challenge = 3,
    MW_Challenge = 4,
    HW_Challenge = 5,
    Rumble_Challenge = 6,
    LW_Tournament = 7,
    MW_Tournament = 8,
    HW_Tournament = 9,
    Rumble_Tournament = 10,
    Multiplayer = 11
  };

  static constexpr const char* Folder = "Missions";
  // The progress file: one int tag per mission (1 done or a streak's first step, n a streak's
  // count, StreakDone a streak completed).
  static constexpr const char* ProgressFile = "MissionName.txt";
  static constexpr std::int32_t StreakDone = 999;

  // The done counter of each category the missions screen writes ("SpecialDone" is written by
  // nothing and reads 0).
  static const char* DoneCounterKey(Catetegory category);
  static const std::vector<std::string>& CategoryNames();
  static const std::vector<std::string>& GameModeNames();
  // "MissionName.txt?tag=<mission>".
  static std::string ProgressAddress(const std::string& mission);
  // A stored progress value that counts as done: 1 or StreakDone.
  static bool CountsAsDone(std::int32_t value) { return value == 1 || value == StreakDone; }

  // Fills CatergoryString from category (a value outside the enumeration leaves it).
  void CatetegoryFunc();
  // Fills GameModeString from gamemode (a value outside the enumeration leaves it).
  void Game_Modes();

  Catetegory category = Catetegory::QuickFight;
  std::string MissionName;
  std::string MissionText;
  bool WinningBy_Submission_Bool = false;
  bool WinningBy_KO_Bool = false;
  bool WinningBy_Points_Bool = false;
  GameMode gamemode = GameMode::None;
  std::string YourFighterName;
  std::string OpponentName;
  float Your_TotalStrength_Advantage = 0.0f;
  float PercentageMoreHits = 0.0f;
  bool In_A_Row = false;
  std::int32_t Wins_In_A_Row = 0;
  std::int32_t RewardGold = 0;
  std::int32_t RewardBoost = 0;
  std::int32_t RewardAbiilityPoints = 0;
  std::string CatergoryString;
  std::string GameModeString;
};

}  // namespace game
