/*
 * Adapts the shared currency carousel to permanent boosts: the public actions forward to the base
 * class, and the protected overrides supply its fields, its currency, the wallet bought into and
 * the redraw.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "game/economy/CurrencyCarousel.h"

namespace engine {
class MethodTable;
}

namespace game {

// The store of permanent boosts for Gold: a carousel over the scene's offers.
class PermanentBoost : public CurrencyCarousel {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void SwipeLeftPermanentBoosts() { Step(-1); }
  void SwipeRightPermanentBoosts() { Step(1); }
  void BuyThisPermanentBoost() { BuyShown(); }

  std::vector<std::int32_t> PermanentBoost_Prices;
  std::vector<std::int32_t> PermanentBoosts;
  engine::Ref<engine::GameObject> PermanentBoosts_GO;
  engine::Ref<engine::Text> PermanentBoost_Count_Text;
  engine::Ref<engine::Text> PermanentBoost_Price_Text;
  engine::Ref<engine::GameObject> GlobalPermanentBoostGO;

 protected:
  // The braces fill Fields by position, so this order must follow the order in which Fields
  // declares its members.
  Fields StoreFields() override {
    return {PermanentBoost_Prices, PermanentBoosts, PermanentBoosts_GO, PermanentBoost_Count_Text,
            PermanentBoost_Price_Text};
  }
  Paying PaidWith() const override { return Paying::Gold; }
  // This string names the wallet, so changing it would point purchases at a different one.
  const char* BoughtWallet() const override { return "PermanentBoosts"; }
  void RedrawBought() override;
};

}  // namespace game
