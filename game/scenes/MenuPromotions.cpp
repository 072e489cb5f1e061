/*
 * Builds two separate promotions on one shared host object: a pre-registration strip and an offer
 * wall with its answer pop-ups. The host carries the logic components, while the visible parts
 * hang under the canvas and the menu and are handed to those components as fields. Buttons reach
 * the components through Refs, so a press after their removal does nothing. The cloud save is
 * passed on to the two components behind the offer wall.
 */
#include "game/scenes/MenuPromotions.h"

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cloud_save/UploadDB.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/economy/CurrencyBar.h"
#include "game/scenes/MenuLinks.h"
#include "game/scenes/SceneUi.h"
#include "game/shell/FreeGoldOffer.h"
#include "game/shell/MenuOffers.h"
#include "game/shell/PreregisterScript.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;

// The no-reward panel's animator: its one state "NoRewardYetMove".
std::shared_ptr<engine::AnimatorController> NoRewardController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "No Offer Reward";
  engine::AnimatorLayerData layer;
  layer.name = "Base Layer";
  layer.states.push_back({});
  layer.states.back().name = "NoRewardYetMove";
  // The layer is copied into the controller, so its state has to be complete before this line.
  // Resolve comes last, when the layer is in place.
  controller->layers.push_back(layer);
  controller->Resolve();
  return controller;
}

// The backdrop starts hidden and the panel inside it active, so showing the backdrop is enough to
// show both.
void BuildPromotion(GameObject* canvas, GameObject* host) {
  auto* offers = host->AddComponent<SpecialOffersSystem>();
  GameObject* backdrop = SceneUi::Panel("Promotion Backdrop", canvas, {0, 260}, {1280, 60}, false);
  // The wide image must not take touches, or it would block what lies beneath the strip.
  backdrop->AddComponent<engine::Image>()->SetRaycastTarget(false);
  GameObject* panel = SceneUi::Panel("Pre-Register Promotion", backdrop, {0, 0}, {1280, 60});
  SceneUi::Label("Text", panel, {-420, 0}, "PRE-REGISTERED? 500 GOLD!");
  Ref<SpecialOffersSystem> offersRef = offers;
  Ref<GameObject> backdropRef = backdrop;
  // The click is handled first; then the whole backdrop is hidden, not just the panel with the
  // button.
  SceneUi::Button("Get Gold", panel, {-120, 0}, "GET 500 GOLD", [offersRef, backdropRef] {
    if (SpecialOffersSystem* o = offersRef.Get()) o->PreRegisterClicked();
    if (GameObject* b = backdropRef.Get()) b->SetActive(false);
  });
  SceneUi::CloseButton("Close", backdrop, {120, 0}, "CLOSE");
  offers->panelBG = backdrop;
  offers->panels.push_back(panel);
  // Finds the bar first and "Gold" inside it, so an object of that name elsewhere on the canvas is
  // not picked up. If either is missing, goldText stays unset without a log entry.
  if (engine::Transform* bar =
          TransformDeepChildExtension::FindDeepChild(canvas->GetTransform(), CurrencyBar::BarName)) {
    if (engine::Transform* gold = TransformDeepChildExtension::FindDeepChild(*bar, "Gold")) {
      offers->goldText = gold->GetGameObject().GetComponent<engine::Text>();
    }
  }
}

void BuildOfferWall(GameObject* canvas, GameObject* menu, GameObject* host, UploadDB* cloudSave) {
  auto* wall = host->AddComponent<FreeGoldOffer>();
  wall->udb = cloudSave;
  auto* gift = host->AddComponent<PreregisterScript>();
  gift->udb = cloudSave;

  GameObject* popup = SceneUi::Popup("Offer Wall", canvas);
  SceneUi::Label("Text", popup, {0, 100}, "EARN FREE GOLD WITH OFFERS");
  // Read once at build time. With a missing entry the link is empty, and the button still passes
  // that empty text on.
  const std::string link = MenuLinks::Link("offerWallLink");
  Ref<FreeGoldOffer> wallRef = wall;
  Ref<PreregisterScript> giftRef = gift;
  SceneUi::Button("Open Offers", popup, {-230, 20}, "OPEN OFFERS", [wallRef, link] {
    if (FreeGoldOffer* w = wallRef.Get()) w->OpenLink(link);
  });
  SceneUi::Button("Claim", popup, {0, 20}, "CLAIM GOLD", [wallRef] {
    if (FreeGoldOffer* w = wallRef.Get()) w->CheckForRewards();
  });
  SceneUi::Button("Gift", popup, {230, 20}, "PRE-REGISTER GIFT", [giftRef] {
    if (PreregisterScript* g = giftRef.Get()) g->PreRegisterReward();
  });
  SceneUi::CloseButton("Close", popup, {0, -100}, "CLOSE");
  Ref<GameObject> popupRef = popup;
  SceneUi::Button("Offers", menu, {-560, -210}, "FREE OFFERS", [popupRef] {
    if (GameObject* p = popupRef.Get()) p->SetActive(true);
  });

  // The claim has two possible answers, each with its own pop-up: this one with an amount, the
  // next one without.
  GameObject* reward = SceneUi::Popup("Offer Reward", canvas);
  SceneUi::Label("Text", reward, {0, 80}, "GOLD EARNED FROM OFFERS");
  wall->rewardAmountText = SceneUi::Label("Amount", reward, {0, 20}, "");
  SceneUi::CloseButton("Close", reward, {0, -100}, "OK");
  wall->rewardPanel = reward;
  GameObject* none = SceneUi::Popup("No Offer Reward", canvas);
  SceneUi::Label("Text", none, {0, 40}, "NO GOLD EARNED YET");
  SceneUi::CloseButton("Close", none, {0, -100}, "OK");
  // The controller is made in code, so this animation needs no controller asset.
  none->AddComponent<engine::Animator>()->SetController(NoRewardController());
  wall->noRewardPanel = none;
  // Covers 1280 by 720 and, unlike the strip's backdrop, keeps its image as a touch target, so
  // while shown it holds presses back from what it covers. It starts hidden.
  GameObject* blocker = SceneUi::Panel("Offer Blocker", canvas, {0, 0}, {1280, 720}, false);
  blocker->AddComponent<engine::Image>();
  wall->blockerPanel = blocker;
}

}  // namespace

void MenuPromotions::Build(GameObject* canvas, GameObject* menu, UploadDB* cloudSave) {
  // The host is created apart from the canvas and the menu, so hiding either leaves the components
  // active.
  GameObject* host = GameObject::Create("Promotions");
  BuildPromotion(canvas, host);
  BuildOfferWall(canvas, menu, host, cloudSave);
}

}  // namespace game
