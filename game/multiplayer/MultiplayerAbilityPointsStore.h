#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class GlobalGoldScript;
class GlobalMultiplayerAttributes;

// The lobby's points store: multiplayer ability points for Gold. The shown price and amount come
// from the scene lists; the purchase itself always grants `PointsPerPurchase` points for the
// counter's price.
class MultiplayerAbilityPointsStore : public engine::Component {
 public:
  static constexpr std::int32_t PointsPerPurchase = 100;

  void Start() override;
  void CheckProducts();
  void BuyProduct();
  void ChangeProductLeft();
  void ChangeProductRight();

  int productID = 0;
  std::vector<float> prices;
  std::vector<std::int32_t> amount;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::Image> goldIcon;
  engine::Ref<GlobalGoldScript> GoldScript;
  engine::Ref<GlobalMultiplayerAttributes> GMA;
};

}  // namespace game
