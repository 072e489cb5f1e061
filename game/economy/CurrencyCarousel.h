#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// What the four currency stores share: a carousel over the scene's offers (a price and an
// amount each) that steps both ways with wrap-around and buys the shown offer when the paying
// wallet holds at least its price. Each store keeps its own field names; this base uses them.
// An empty carousel does nothing.
class CurrencyCarousel : public engine::Component {
 public:
  // Shows the store's panel.
  void Activate_Visual_Store();

  std::int32_t Swipe_Counter = 0;
  engine::Ref<engine::GameObject> Gold_GO, Global_Silver;
  engine::Ref<engine::GameObject> BeepSoundGO;

 protected:
  enum class Paying { Gold, Silver };
  struct Fields {
    std::vector<std::int32_t>& prices;
    std::vector<std::int32_t>& amounts;
    engine::Ref<engine::GameObject>& panel;
    engine::Ref<engine::Text>& countText;
    engine::Ref<engine::Text>& priceText;
  };
  virtual Fields StoreFields() = 0;
  virtual Paying PaidWith() const = 0;
  // The wallet an offer adds to.
  virtual const char* BoughtWallet() const = 0;
  // Redraws the bought wallet's counter, when the store has one.
  virtual void RedrawBought() {}

  // -1 a step left, +1 a step right.
  void Step(int direction);
  void BuyShown();
};

}  // namespace game
