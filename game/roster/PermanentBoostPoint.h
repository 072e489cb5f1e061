#pragma once

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

// One point of the "PermanentBoosts" wallet spent on a fighter: "PermanentBoost" + its name
// goes up by one (no upper limit), +1 % on every stat.
class PermanentBoostPoint {
 public:
  // With a point in the wallet: spends it, redraws the wallet's counter on `walletDisplay`
  // (its GlobalPermanentBoost) and raises the fighter's points; true. An empty wallet changes
  // nothing; false.
  static bool Spend(const std::string& fighter, engine::GameObject* walletDisplay);
  // The permanent-boost button of a fighter screen: Spend, or on an empty wallet the refusal
  // beep (the PlaySingleAudio on `beep`) and the offer banner when there is one; true when spent,
  // after the success sound of `screen`'s own PlaySingleAudio.
  static bool Press(const std::string& fighter, engine::GameObject* walletDisplay, engine::GameObject* screen,
                    engine::GameObject* beep, engine::GameObject* banner);
  // The fighter's applied one-fight boosts, the tag "<name>.txt?tag=Boosts" (0 without it).
  static std::int32_t AppliedBoosts(const std::string& fighter);
};

}  // namespace game
