#pragma once

namespace game {

// "GoldShop": the four currency stores (ability points and permanent boosts for Gold, boosts
// and training tickets for Silver) as carousels on tabs, with the offers of
// "Scenes/GoldShop.json"; development builds add the test panel.
class GoldShopScene {
 public:
  static constexpr const char* Name = "GoldShop";

  static void Register();
  static void Build();
};

}  // namespace game
