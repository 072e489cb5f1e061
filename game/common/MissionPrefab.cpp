/*
 * Turns a mission's category and mode into words, counter keys and a progress address. The
 * enumeration values index the two name lists, so each list must keep its enumeration's order.
 * CatetegoryFunc and Game_Modes copy the word into the component and have to be called again when
 * the number changes.
 */
#include "game/common/MissionPrefab.h"

#include "game/common/Stores.h"

namespace game {

const std::vector<std::string>& MissionPrefab::CategoryNames() {
  static const std::vector<std::string> names = {"QuickFight", "Tournament", "Challanges", "Special", "Multiplayer"};
  return names;
}

const std::vector<std::string>& MissionPrefab::GameModeNames() {
  // Indexed by GameMode: 7 gives "LW_Tournament".
  static const std::vector<std::string> names = {"None",          "Career",        "QuickFight",        "LW_Challenge",
                                                 "MW_Challenge",  "HW_Challenge",  "Rumble_Challenge",  "LW_Tournament",
                                                 "MW_Tournament", "HW_Tournament", "Rumble_Tournament", "Multiplayer"};
  return names;
}

const char* MissionPrefab::DoneCounterKey(Catetegory category) {
  switch (category) {
    case Catetegory::QuickFight:
      return "QuickFightsDone";
    case Catetegory::Tournament:
      return "TournamentDone";
    case Catetegory::Challanges:
      return "ChallangeDone";
    case Catetegory::Special:
      return "SpecialDone";
    case Catetegory::Multiplayer:
      return "MultiplayerDone";
  }
  // Reached only by a value outside the enumeration.
  return "";
}

std::string MissionPrefab::ProgressAddress(const std::string& mission) {
  return Stores::Address(ProgressFile, mission);
}

void MissionPrefab::CatetegoryFunc() {
  const auto index = static_cast<std::size_t>(category);
  // A negative value becomes a huge unsigned one, so this single test rejects both ends.
  if (index < CategoryNames().size()) CatergoryString = CategoryNames()[index];
}

void MissionPrefab::Game_Modes() {
  const auto index = static_cast<std::size_t>(gamemode);
  if (index < GameModeNames().size()) GameModeString = GameModeNames()[index];
}

}  // namespace game
