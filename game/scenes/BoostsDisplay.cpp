/*
 * Builds the boost button, its two popups and the flash under a parent object and connects them to
 * the Boosts component that already sits on the currency bar's counter. That component does the
 * work; this code only finds it and hands it the widgets, the screen and the stat labels it is to
 * update.
 */
#include "game/scenes/BoostsDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/economy/Boosts.h"
#include "game/economy/CurrencyBar.h"
#include "game/scenes/SceneUi.h"

namespace game {

Boosts* BoostsDisplay::Build(engine::GameObject* parent, engine::GameObject* bar, engine::GameObject* screen,
                             const StatLabels& labels) {
  const std::string counterName = CurrencyBar::ObjectNameOf(Boosts::WalletKey);
  // The counter is looked up by the name derived from the wallet key, at any depth below the bar.
  // A null bar ends in the same error as a missing counter.
  engine::Transform* counter =
      bar != nullptr ? TransformDeepChildExtension::FindDeepChild(bar->GetTransform(), counterName) : nullptr;
  Boosts* boosts = counter != nullptr ? counter->GetGameObject().GetComponent<Boosts>() : nullptr;
  // Checked before any widget is made, so a failure leaves the parent as it was.
  if (boosts == nullptr) {
    engine::Log::Error("BoostsDisplay: the currency bar has no boost counter \"{0}\"", counterName);
    return nullptr;
  }
  // The button's handler keeps this reference instead of the raw pointer and tests it at each
  // click, because the button and the counter belong to different object trees and may not end
  // together.
  engine::Ref<Boosts> boostsRef = boosts;
  boosts->BoostBtnGO = &SceneUi::Button("Boost Button", parent, {-420, -300}, "BOOST +1%", [boostsRef] {
                          if (Boosts* b = boostsRef.Get()) b->Add_Boost_Points();
                        })->GetGameObject();

  engine::GameObject* getMore = SceneUi::Popup("Get More Boosts", parent);
  SceneUi::Label("Text", getMore, {0, 60}, "No boosts left. Get more in the store.");
  SceneUi::CloseButton("Close", getMore, {0, -80}, "OK");
  boosts->GetMoreBoostPanel = getMore;

  engine::GameObject* info = SceneUi::Popup("Boosts Info", parent);
  SceneUi::Label("Text", info, {0, 60}, "This fighter has the most boosts for the next fight.");
  SceneUi::CloseButton("Close", info, {0, -80}, "OK");
  boosts->InfoBorder = info;

  // Placed at the button's own position, so the flash appears over it.
  engine::GameObject* flash = SceneUi::Panel("Boost Flash", parent, {-420, -300}, {260, 100}, false);
  flash->AddComponent<engine::Image>();
  boosts->Boost_Flash_Light_GO = flash;

  boosts->SelectionScript = screen;
  boosts->Health_Text = labels.health;
  boosts->Power_Text = labels.power;
  boosts->Speed_Text = labels.speed;
  boosts->Stamina_Text = labels.stamina;
  boosts->Defence_Text = labels.defence;
  boosts->TotalStrength_Text = labels.total;
  boosts->TotalStrength_Text2 = labels.total2;
  return boosts;
}

}  // namespace game
