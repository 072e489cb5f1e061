#pragma once

#include <cstdint>
#include <string>

namespace game {

class FighterStats;

// What the fight and the menus share of the roster: fighter ownership, permanent boosts, the
// challenge strength offsets, the play-off and tournament factors and the online opponent's
// five stats, each from the file or preference the selection screens write.
class RosterServices {
 public:
  static constexpr const char* OwnershipFile = "ALL_MY_FIGHTERS.txt";

  // "ALL_MY_FIGHTERS.txt?tag=<name>" exists: the player owns the fighter.
  static bool OwnsFighter(const std::string& name);
  // Writes the ownership tag (value = the name) when it is missing; false when the store refused.
  static bool AddOwned(const std::string& name);
  // The owned roster's filter: owned, not the multiplayer fighter, not a heavyweight. The class
  // is taken from the record's weightclass (Weight_Classes runs first), since content sets no
  // class string.
  static bool InOwnedRoster(FighterStats& record);
  // The preference "PermanentBoost<name>" in percent, 0 when missing.
  static std::int32_t PermanentBoost(const std::string& name);
  // "ChallangeStrength_MW", "ChallangeStrength_Prison" or "ChallangeStrength_Rumble" (by the
  // suffix "MW", "Prison", "Rumble"), 0 when missing.
  static float ChallengeStrength(const std::string& challenge);

  // The play-off opponent's total in player totals: 1.05 + 0.001 x the stage clamped to 1..3.
  static float PlayOffFactor(std::int32_t stage);
  // A tournament opponent's stats in player stats: 1.1, 1.2, 1.3 for stages 0, 1, 2 and 1.3 for
  // every later one (a stage below 0 counts as 0).
  static float TournamentFactor(std::int32_t stage);

  // The online opponent's stats as the versus screen computed them ("Fake_<stat>").
  struct FakeStats {
    float Health = 0.0f;
    float Stamina = 0.0f;
    float Power = 0.0f;
    float Defence = 0.0f;
    float Speed = 0.0f;
  };
  static FakeStats OnlineOpponentStats();
};

}  // namespace game
