#pragma once

#include <string>
#include <vector>

namespace game {

// The challenge and tournament screens: one picker builder under the names "Ch_Fighter_Selection",
// "Ch_Selection", "TournamentSelection", "Tournament_Fighter" and "League_Fighter" (start writes
// the entry, then the mode's route), and the hub "Ch_Tree" (a road: stage buttons 0 to 6, start,
// take-the-gold, reset, back, the mode tabs) and "Tournament_Tree" (the tree's names and icons,
// the hub's object also carrying the owned roster and the picker). Pools and locations come from
// "Scenes/ChallengeHub.json".
class ChallengeScenes {
 public:
  static constexpr const char* Road = "Ch_Tree";
  static constexpr const char* Tree = "Tournament_Tree";
  static constexpr const char* HubObject = "Challenge Hub";
  static constexpr const char* PickerObject = "Picker";
  static const std::vector<std::string>& PickerScenes();

  // The scene values: fighter names by pool, the dummies and the locations in id order.
  struct Values {
    std::vector<std::string> challengeLW, challengeHW, challengeRumble, challengePrison;
    std::vector<std::string> tournamentLW, tournamentMW, tournamentHW, tournamentRumble;
    std::string dummyLW, dummyMW, dummyHW, dummyRumble;
    std::vector<std::string> locations;
    float roadFillSpeed = 0.5f;
  };
  // False with `error` set on a malformed text (out then holds the defaults).
  static bool Parse(const std::string& text, Values& out, std::string& error);

  static void Register();
  static void BuildHub(bool tree);
  static void BuildPicker();
};

}  // namespace game
