#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// The pre-registration promotion of the menu: shown on the first visit and every fourth visit
// after it ("_SpecialOfferPop" counts), until its button was pressed ("_PreRegisterClicked"),
// which pays 500 Gold once. Visits while the first-launch pop-ups are held do not count.
class SpecialOffersSystem : public engine::Component {
 public:
  static constexpr int Gold = 500;

  static void RegisterMethods(engine::MethodTable& table);
  void Start() override;
  void PreRegisterClicked();

  engine::Ref<engine::GameObject> panelBG;
  std::vector<engine::Ref<engine::GameObject>> panels;
  engine::Ref<engine::Text> goldText;
  int counter = 0;

 private:
  void ShowPromotion();
};

}  // namespace game
