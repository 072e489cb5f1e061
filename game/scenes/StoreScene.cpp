/*
 * Lays out the store as two panels side by side, fighters on the left and coaches on the right.
 * `Build` makes the menu frame, then hands its screen and one shared beep object to both builders.
 * A builder puts its component on a sound object, fills the component's fields with the texts and
 * objects it creates, and points the clicks back at it. Swiping and buying themselves are left to
 * `Store_Fighter` and `BuyCoach`.
 */
#include "game/scenes/StoreScene.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Fighting_Styles.h"
#include "game/common/GameContent.h"
#include "game/common/PlaySingleAudio.h"
#include "game/economy/BuyCoach.h"
#include "game/economy/CurrencyBar.h"
#include "game/economy/Store_Fighter.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/MenuScreen.h"
#include "game/scenes/SceneUi.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;

void BuildFighterStore(GameObject* screen, GameObject* beep) {
  GameObject* panel = SceneUi::Panel("Fighter Store", screen, {-300, -20}, {600, 560});
  auto* store = MenuScreen::SoundObject("Store_Fighter")->AddComponent<Store_Fighter>();
  // The anchor is an object in the world, outside the panel, placed at depth 3 and turned half
  // round about the y axis.
  GameObject* anchor = GameObject::Create("Player1");
  anchor->GetTransform().SetPosition({-1.0f, 0.0f, 3.0f});
  anchor->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
  store->Player1GO = anchor;
  store->PlayerName_Text = SceneUi::Label("Name", panel, {0, 230}, "");
  store->Country_Text = SceneUi::Label("Country", panel, {0, 195}, "");
  store->FightingStyle_Text = SceneUi::Label("Style", panel, {0, 160}, "");
  GameObject* weight = SceneUi::Panel("Weight Class", panel, {-200, 230}, {60, 60});
  store->Player1WeightClassImage = weight->AddComponent<engine::Image>();
  // The picture has no click of its own, so it is kept from taking touches.
  store->Player1WeightClassImage->SetRaycastTarget(false);
  store->StartPrice_Text = SceneUi::Label("Price", panel, {0, -150}, "");
  store->TotalStartStrength = SceneUi::Label("Start Strength", panel, {-150, -190}, "");
  store->TotalEndStrength = SceneUi::Label("Full Strength", panel, {150, -190}, "");
  store->GlobalGold_GO = CurrencyBar::FindOnBar("Gold");
  store->BeepSound = beep;
  // The three clicks below share this Ref and test it on each press; with the component gone, a
  // press does nothing.
  Ref<Store_Fighter> ref = store;
  SceneUi::Button("Fighter Left", panel, {-220, 0}, "<", [ref] {
    if (Store_Fighter* s = ref.Get()) s->SwipeLeft();
  });
  SceneUi::Button("Fighter Right", panel, {220, 0}, ">", [ref] {
    if (Store_Fighter* s = ref.Get()) s->SwipeRight();
  });
  SceneUi::Button("Buy Fighter", panel, {0, -240}, "BUY FIGHTER", [ref] {
    if (Store_Fighter* s = ref.Get()) s->BuyFighter();
  });
}

void BuildCoachStore(GameObject* screen, GameObject* beep) {
  GameObject* panel = SceneUi::Panel("Coach Store", screen, {320, -20}, {600, 560});
  SceneUi::Label("Title", panel, {0, 250}, "COACHES");
  auto* coaches = MenuScreen::SoundObject("BuyCoach")->AddComponent<BuyCoach>();
  coaches->GlobalGoldGO = CurrencyBar::FindOnBar("Gold");
  coaches->BeepSoundGO = beep;
  Ref<BuyCoach> ref = coaches;
  // Counts the styles kept, not the templates loaded, so a skipped one leaves no gap in the panel
  // or the indices. If the first template is free and the next two cost, those two get 0 and 1.
  int row = 0;
  for (GameObject* style : GameContent::LoadAllTemplates("Styles")) {
    const Fighting_Styles* record = style->GetComponent<Fighting_Styles>();
    if (record == nullptr || record->SilverPrice <= 0) continue;  // the free styles are every fighter's
    // Rows are 70 pixels apart: the first offer lies at 200, the second at 130, the third at 60.
    const float y = 200.0f - 70.0f * static_cast<float>(row);
    // The click passes this index to `Buy_Coach_Store`. `AllSyles`, `Coaches` and `OwnedText` gain
    // one entry each per kept style, so the index means the same style in the three lists; an
    // entry added to just one would break the match.
    const int index = row++;
    coaches->AllSyles.push_back(style);
    engine::Button* offer =
        SceneUi::Button("Coach " + style->Name(), panel, {0, y},
                        style->Name() + "  " + std::to_string(record->SilverPrice) + " GOLD", [ref, index] {
                          if (BuyCoach* c = ref.Get()) c->Buy_Coach_Store(index);
                        });
    coaches->Coaches.push_back(&offer->GetGameObject());
    // Lies at the same spot as the offer's button and starts hidden, so one can be shown in place
    // of the other.
    engine::Text* owned = SceneUi::Label("Owned " + style->Name(), panel, {0, y}, style->Name() + "  OWNED");
    owned->GetGameObject().SetActive(false);
    coaches->OwnedText.push_back(&owned->GetGameObject());
  }
}

}  // namespace

void StoreScene::Register() {
  engine::SceneManager::RegisterScene(Name, [] { Build(); });
}

void StoreScene::Build() {
  // Has to precede `BuildCoachStore`, which loads the "Styles" templates.
  GameSetup::RegisterContent();
  const MenuScreen::Frame frame = MenuScreen::Build("Store");
  SceneUi::Label("Title", frame.screen, {0, 290}, "STORE");
  GameObject* beep = MenuScreen::SoundObject("Beep");
  BuildFighterStore(frame.screen, beep);
  BuildCoachStore(frame.screen, beep);
}

}  // namespace game
