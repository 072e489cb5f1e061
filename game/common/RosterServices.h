#pragma once

#include <cstdint>
#include <string>

namespace game {

// What the fight reads of the roster and selection screens: fighter ownership, permanent
// boosts, the challenge strength offsets and the online opponent's five stats, each from the
// file or preference the selection screens write.
class RosterServices {
 public:
  static constexpr const char* OwnershipFile = "ALL_MY_FIGHTERS.txt";

  // "ALL_MY_FIGHTERS.txt?tag=<name>" exists: the player owns the fighter.
  static bool OwnsFighter(const std::string& name);
  // The preference "PermanentBoost<name>" in percent, 0 when missing.
  static std::int32_t PermanentBoost(const std::string& name);
  // "ChallangeStrength_MW", "ChallangeStrength_Prison" or "ChallangeStrength_Rumble" (by the
  // suffix "MW", "Prison", "Rumble"), 0 when missing.
  static float ChallengeStrength(const std::string& challenge);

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
