/*
 * Adapts the shared currency carousel to selling ability points for Gold. The swipe and buy
 * handlers forward to the base class, which gets the offers, labels, payment kind and wallet
 * through the overrides below.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "game/economy/CurrencyCarousel.h"

namespace engine {
class MethodTable;
}

namespace game {

// The store of ability points for Gold: a carousel over the scene's offers.
class Abilities_Store : public CurrencyCarousel {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void SwipeLeftAbillityPointss() { Step(-1); }
  void SwipeRightAbillityPointss() { Step(1); }
  void BuyThisAbillityPoints() { BuyShown(); }

  std::vector<std::int32_t> AbillityPoints_Prices;
  std::vector<std::int32_t> AbillityPointss;
  engine::Ref<engine::GameObject> AbillityPointss_GO;
  engine::Ref<engine::Text> AbillityPoints_Count_Text;
  engine::Ref<engine::Text> AbillityPoints_Price_Text;
  engine::Ref<engine::GameObject> GlobalAbilitesGO;

 protected:
  // The fields are passed by position, so prices come before amounts and the count label before
  // the price label.
  Fields StoreFields() override {
    return {AbillityPoints_Prices, AbillityPointss, AbillityPointss_GO, AbillityPoints_Count_Text,
            AbillityPoints_Price_Text};
  }
  Paying PaidWith() const override { return Paying::Gold; }
  // Abillity_Script reads the same key for its balance outside multiplayer, so the two strings
  // must change together.
  const char* BoughtWallet() const override { return "AbillityPoints"; }
  void RedrawBought() override;
};

}  // namespace game
