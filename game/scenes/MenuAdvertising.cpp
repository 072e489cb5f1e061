/*
 * Puts consent, the online check and the ads on one object and gives the components the panels
 * they show. The notice and pop-ups hang on the canvas, while the two reward buttons belong to the
 * menu and are hidden along with it. A press goes from the button to the ad component through a
 * checked Ref.
 */
#include "game/scenes/MenuAdvertising.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/presentation/MyBannerAds.h"
#include "game/scenes/SceneUi.h"
#include "game/shell/CheckOnline.h"
#include "game/shell/GDPR_Consent.h"

namespace game {

void MenuAdvertising::Build(engine::GameObject* canvas, engine::GameObject* menu) {
  engine::GameObject* advertising = engine::GameObject::Create("Commercial_ADS");
  // Added ahead of MyBannerAds, so the consent component already exists when the ad component is
  // created.
  advertising->AddComponent<GDPR_Consent>();

  auto* online = advertising->AddComponent<CheckOnline>();
  // A notice along the bottom edge that takes no touches: the menu stays usable offline.
  engine::GameObject* border = SceneUi::Panel("No Internet", canvas, {0, -330}, {1280, 60}, false);
  SceneUi::Label("Text", border, {0, 0}, "NO INTERNET CONNECTION");
  online->NoInternetBorderGO = border;

  auto* ads = advertising->AddComponent<MyBannerAds>();
  engine::GameObject* wait = SceneUi::Popup("Loading Ad", canvas);
  SceneUi::Label("Text", wait, {0, 60}, "LOADING THE VIDEO...");
  SceneUi::CloseButton("Close", wait, {0, -80}, "OK");
  ads->waitForAdtoLoadPanel = wait;
  engine::GameObject* boosts = SceneUi::Popup("Boost Reward Panel", canvas);
  SceneUi::Label("Text", boosts, {0, 60}, "+5 BOOSTS");
  SceneUi::CloseButton("Close", boosts, {0, -80}, "OK");
  ads->boostAdPanel = boosts;

  // Both reward buttons share this Ref; a press after the ad component is gone does nothing.
  engine::Ref<MyBannerAds> adsRef = ads;
  SceneUi::Button("Gold Reward", menu, {280, 200}, "FREE GOLD", [adsRef] {
    if (MyBannerAds* a = adsRef.Get()) a->ShowRewardedAd_Gold();
  });
  SceneUi::Button("Boost Reward", menu, {510, 200}, "FREE BOOSTS", [adsRef] {
    if (MyBannerAds* a = adsRef.Get()) a->ShowRewardedAd_Boosts();
  });
}

}  // namespace game
