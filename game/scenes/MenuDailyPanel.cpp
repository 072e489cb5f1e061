/*
 * Builds the daily reward pop-up, the surprise box pop-up and the menu button that opens the
 * first. Build wires one RewardSystem to five day buttons, a banner, a beep and the box; Box does
 * the same for an Unboxing component. The components find their parts through fields and through
 * lists whose position is the day, so creation order matters. Button callbacks hold a Ref and test
 * it, so a press does nothing once its target is gone.
 */
#include "game/scenes/MenuDailyPanel.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/PlaySingleAudio.h"
#include "game/economy/CurrencyBar.h"
#include "game/economy/RewardSystem.h"
#include "game/economy/Unboxing.h"
#include "game/scenes/SceneUi.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;

// The fifth day's box: the three amounts and their items, shown one after the other.
Unboxing* Box(GameObject* canvas) {
  // The component sits on the pop-up itself, and the pop-up's object is what Build later stores as
  // UnboxingGO.
  GameObject* popup = SceneUi::Popup("Reward Box", canvas);
  auto* box = popup->AddComponent<Unboxing>();
  box->UnboxingRewardSystemBool = true;
  box->Do_Not_Disable_It = true;
  popup->AddComponent<engine::AudioSource>();
  SceneUi::Label("Title", popup, {0, 120}, "SURPRISE BOX");
  const char* items[] = {"Ability Points", "Gold", "Boosts"};
  // These arrays run parallel to the item names: index 0 ties "Ability Points" to Text_1 and
  // Show_Object1. Reordering one of them alone would put an amount under the wrong caption.
  Ref<GameObject>* texts[] = {&box->Text_1, &box->Text_2, &box->Text_3};
  Ref<GameObject>* shown[] = {&box->Show_Object1, &box->Show_Object2, &box->Show_Object3};
  for (int i = 0; i < 3; ++i) {
    // The three items land at x = -220, 0 and 220; at 160 wide they keep a gap of 60.
    const float x = -220.0f + 220.0f * static_cast<float>(i);
    GameObject* item = SceneUi::Panel(std::string(items[i]) + " Item", popup, {x, 40}, {160, 80}, false);
    item->AddComponent<engine::Image>()->SetRaycastTarget(false);
    SceneUi::Label("Caption", item, {0, 20}, items[i]);
    *shown[i] = item;
    // The amount hangs on the pop-up, not on its item, so the two can be shown at different
    // moments. It starts hidden and empty.
    engine::Text* amount = SceneUi::Label(std::string(items[i]) + " Amount", popup, {x, -10}, "");
    amount->GetGameObject().SetActive(false);
    *texts[i] = &amount->GetGameObject();
  }
  // The lookup goes by object name, so these keys, spelling included, must match the names on the
  // bar.
  box->GlobalGold = CurrencyBar::FindOnBar("Gold");
  box->GlobalBoost = CurrencyBar::FindOnBar("Boost");
  box->GlobalAbillityPoints_ = CurrencyBar::FindOnBar("AbillityPoints");
  Ref<Unboxing> boxRef = box;
  SceneUi::Button("Collect", popup, {0, -110}, "COLLECT", [boxRef] {
    if (Unboxing* b = boxRef.Get()) b->CollectItems();
  });
  return box;
}

}  // namespace

RewardSystem* MenuDailyPanel::Build(GameObject* canvas, GameObject* menu) {
  GameObject* panel = SceneUi::Popup("Daily Panel", canvas);
  SceneUi::Label("Title", panel, {0, 125}, "DAILY REWARD");
  auto* daily = panel->AddComponent<RewardSystem>();
  // Ties the component's count to the number of buttons made below.
  daily->MaxRewardsCount = Days;
  GameObject* banner = SceneUi::Panel("Daily Banner", panel, {0, 95}, {400, 30}, false);
  SceneUi::Label("Text", banner, {0, 0}, "A REWARD IS WAITING");
  daily->ShowBannerGO = banner;
  // Three days on top, two below, centred under the gaps: -120 lies midway between -240 and 0.
  // Raising Days without adding places would still compile and leave the extra buttons on default
  // coordinates.
  const engine::Vector2 places[Days] = {{-240, 40}, {0, 40}, {240, 40}, {-120, -50}, {120, -50}};
  Ref<RewardSystem> dailyRef = daily;
  for (int day = 0; day < Days; ++day) {
    const std::string name = "Day " + std::to_string(day + 1);
    // The index counts from zero: "Day 1" claims day 0 and "Day 5" claims day 4.
    engine::Button* button = SceneUi::Button(name, panel, places[day], "", [dailyRef, day] {
      if (RewardSystem* d = dailyRef.Get()) d->ClaimReward(day);
    });
    // Starts locked, so nothing can be claimed before the reward system has unlocked a day.
    button->SetInteractable(false);
    SceneUi::Label("Text", &button->GetGameObject(), {0, 12}, "");
    // Zero gold marks a day that pays with the box instead of a sum.
    const int gold = RewardSystem::GoldOfDay(day);
    engine::Text* reward = SceneUi::Label("Reward", &button->GetGameObject(), {0, -14},
                                          gold != 0 ? std::to_string(gold) + " GOLD" : "SURPRISE BOX");
    // One entry per day goes into each of the three lists, so index i means the same day in all of
    // them.
    daily->Claim_RewardButtons.push_back(button);
    daily->Gold_text.push_back(&reward->GetGameObject());
    GameObject* ready = SceneUi::Panel("Ready", &button->GetGameObject(), {0, 26}, {60, 8}, false);
    ready->AddComponent<engine::Image>()->SetRaycastTarget(false);
    daily->DummyBtnsGOs.push_back(ready);
  }
  SceneUi::CloseButton("Close", panel, {0, -120}, "CLOSE");
  daily->GlobalGoldGO = CurrencyBar::FindOnBar("Gold");
  GameObject* beep = GameObject::Create("Daily Beep");
  beep->AddComponent<engine::AudioSource>();
  daily->BeepSound = beep->AddComponent<PlaySingleAudio>();
  daily->UnboxingGO = &Box(canvas)->GetGameObject();

  Ref<GameObject> panelRef = panel;
  // The panel is activated first, so OpenPanel runs on a component whose object is already active.
  SceneUi::Button("Daily Reward", menu, {-500, 120}, "DAILY REWARD", [panelRef, dailyRef] {
    if (GameObject* p = panelRef.Get()) p->SetActive(true);
    if (RewardSystem* d = dailyRef.Get()) d->OpenPanel();
  });
  return daily;
}

}  // namespace game
