/*
 * Binds the shared currency carousel to boosts: the overrides supply the scene fields, the
 * currency paid and the wallet credited, while the button methods forward to the base class.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "game/economy/CurrencyCarousel.h"

namespace engine {
class MethodTable;
}

namespace game {

// The store of boosts for Silver: a carousel over the scene's offers.
class Boost_Script_Store : public CurrencyCarousel {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void SwipeLeftBoosts() { Step(-1); }
  void SwipeRightBoosts() { Step(1); }
  void BuyThisBoost() { BuyShown(); }

  std::vector<std::int32_t> Boost_Prices;
  std::vector<std::int32_t> Boosts;
  engine::Ref<engine::GameObject> Boosts_GO;
  engine::Ref<engine::Text> Boost_Count_Text;
  engine::Ref<engine::Text> Boost_Price_Text;
  engine::Ref<engine::GameObject> Global_BoostGO;

 protected:
  // The fields are matched by position. Boost_Prices and Boosts have the same type, so swapping
  // them would still compile.
  Fields StoreFields() override { return {Boost_Prices, Boosts, Boosts_GO, Boost_Count_Text, Boost_Price_Text}; }
  Paying PaidWith() const override { return Paying::Silver; }
  const char* BoughtWallet() const override { return "Boosts"; }
  void RedrawBought() override;
};

}  // namespace game
