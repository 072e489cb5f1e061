/*
 * Puts the career hub on the ladder's object and canvas: a fighter record with arrows, a preview
 * anchor with two poses, first-time prompts and an ability panel. Build adds the components and
 * fills their reference fields with the labels, images and panels it creates; nothing is returned.
 * It calls Abilities last, because the button that opens that panel hangs on the record panel.
 * Click handlers capture a Ref and look it up at the press, so a press whose target is gone does
 * nothing.
 */
#include "game/scenes/CareerHubUi.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/Career.h"
#include "game/modes/CareerAbilityPicks.h"
#include "game/modes/CareerStageSwiping.h"
#include "game/modes/FirstTimeCareer.h"
#include "game/roster/LoadCustomPlayers.h"
#include "game/scenes/SceneUi.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;

GameObject* Pose(const char* name, engine::Vector3 at) {
  GameObject* pose = GameObject::Create(name);
  pose->GetTransform().SetPosition(at);
  return pose;
}

// Lays the picks out as a grid, one row per tier, and files each button under its tier in the
// component on the panel. The panel starts hidden, so the button that opens it goes on the hub's
// panel instead.
void Abilities(GameObject* canvas, GameObject* hubPanel) {
  GameObject* panel = SceneUi::Panel(CareerHubUi::AbilityPanel, canvas, {0, 0}, {1100, 620}, false);
  panel->AddComponent<engine::Image>();
  auto* abilities = panel->AddComponent<CareerSpecialAbillities>();
  Ref<CareerSpecialAbillities> ref = abilities;
  for (std::int32_t tier = 0; tier < CareerSpecialAbillities::Tiers; ++tier) {
    const float y = 240.0f - 90.0f * static_cast<float>(tier);
    for (std::int32_t p = 0; p < CareerSpecialAbillities::PicksPerTier; ++p) {
      // Pick numbers start at 1 and run on through the tiers: the first tier begins with 1, the
      // second with PicksPerTier + 1. Keys() is indexed from 0, hence pick - 1 below; it must hold
      // a key for each pick.
      const std::int32_t pick = tier * CareerSpecialAbillities::PicksPerTier + p + 1;
      engine::Button* button =
          SceneUi::Button("Pick " + std::to_string(pick), panel, {-300.0f + 240.0f * static_cast<float>(p), y},
                          CareerSpecialAbillities::Keys()[static_cast<std::size_t>(pick - 1)], [ref, pick] {
                            if (CareerSpecialAbillities* a = ref.Get()) a->ClickOnSpecialAbility(pick);
                          });
      // Picks start out not interactable, so a press reaches ClickOnSpecialAbility only once a
      // button has been made interactable.
      button->SetInteractable(false);
      // The colour is worked out from the grid place, so the pictures differ: the first column of
      // the third tier gets 0.1, 0.3, 0.5.
      button->GetComponent<engine::Image>()->SetSprite(
          SceneUi::Picture("Ability " + std::to_string(pick),
                           {0.1f * static_cast<float>(p + 1), 0.15f * static_cast<float>(tier), 0.5f, 1.0f}));
      abilities->Stage[static_cast<std::size_t>(tier)].emplace_back(&button->GetGameObject());
    }
    abilities->Stage_Abillity[static_cast<std::size_t>(tier)] =
        SceneUi::Panel("Tier " + std::to_string(tier + 1) + " Pick", panel, {450, y}, {80, 80})
            ->AddComponent<engine::Image>();
  }
  // Both popups hang on the canvas, not on the ability panel, so they can show while that panel is
  // hidden.
  abilities->ShowFirstTimeBorder = SceneUi::Popup("First Ability", canvas);
  SceneUi::CloseButton("Close", abilities->ShowFirstTimeBorder.Get(), {0, -100}, "OK");
  abilities->ShowNewCarrerStageBorder = SceneUi::Popup("New Ability Tier", canvas);
  SceneUi::CloseButton("Close", abilities->ShowNewCarrerStageBorder.Get(), {0, -100}, "OK");
  SceneUi::CloseButton("Close", panel, {450, -280}, "CLOSE");
  Ref<GameObject> panelRef = panel;
  // The panel is switched on before the check, so CheckIfYourFighter runs with its own object
  // already active.
  SceneUi::Button("Abilities", hubPanel, {0, -120}, "ABILITIES", [panelRef, ref] {
    if (GameObject* p = panelRef.Get()) p->SetActive(true);
    if (CareerSpecialAbillities* a = ref.Get()) a->CheckIfYourFighter();
  });
}

}  // namespace

void CareerHubUi::Build(GameObject* canvas, CareerStageSwiping& ladder) {
  GameObject& object = ladder.GetGameObject();
  object.AddComponent<LoadCustomPlayers>();
  auto* hub = object.AddComponent<Career>();

  GameObject* panel = SceneUi::Panel(HubPanel, canvas, {-470, 40}, {320, 520});
  // Each row ties a label to the hub field that receives it. The 14 rows step down by 26 from 240,
  // so the last sits at -98; one more would land at -124, on top of the ability button at -120.
  const std::pair<const char*, Ref<engine::Text> Career::*> labels[] = {
      {"Name", &Career::Player1Name},        {"Surname", &Career::Player1SurName},
      {"Country", &Career::Player1Country2}, {"Style", &Career::Player1Style},
      {"Health", &Career::Player1Health},    {"Power", &Career::Player1Power},
      {"Speed", &Career::Player1Speed},      {"Stamina", &Career::Player1Stamina},
      {"Defence", &Career::Player1Defence},  {"Total", &Career::Player1TotalStrength},
      {"Wins", &Career::C_TotalWins},        {"Losses", &Career::C_TotalLoses},
      {"Fights", &Career::C_TotalFights},    {"Win Percentage", &Career::C_TotalPCT}};
  float y = 240;
  for (const auto& [name, field] : labels) {
    hub->*field = SceneUi::Label(name, panel, {0, y}, "");
    y -= 26;
  }
  hub->Player1FlagImage = SceneUi::Panel("Flag", panel, {120, 240}, {48, 32})->AddComponent<engine::Image>();

  // The preview's anchor and its two poses: the portrait beside the ladder, the carousel view.
  hub->Player1GO = Pose("Career Fighter", {-3.0f, 0.0f, 0.0f});
  // Same position as the anchor above, so the preview starts out in the portrait pose.
  hub->PortraitPos = Pose("Portrait Pos", {-3.0f, 0.0f, 0.0f});
  hub->SelectionPos = Pose("Selection Pos", {0.0f, 0.0f, 0.0f});
  // The carousel starts hidden and its SELECT button is a child of it, so a fighter can be
  // confirmed only while the carousel shows. The arrows sit on the record panel and do not depend
  // on it.
  GameObject* carousel = SceneUi::Panel("Fighter Carousel", canvas, {0, 0}, {1280, 200}, false);
  hub->CareerSelectionGO = carousel;
  Ref<Career> ref = hub;
  hub->BtnLeftSwipe = &SceneUi::Button("Left", panel, {-100, -180}, "<", [ref] {
                         if (Career* h = ref.Get()) h->Player1SwipeL();
                       })->GetGameObject();
  hub->BtnRightSwipe = &SceneUi::Button("Right", panel, {100, -180}, ">", [ref] {
                          if (Career* h = ref.Get()) h->Player1SwipeR();
                        })->GetGameObject();
  SceneUi::Button("Done", carousel, {0, -60}, "SELECT", [ref] {
    if (Career* h = ref.Get()) h->Select_New_CareerFighter();
  });

  // The prompts read the ladder's stage once it has opened.
  auto* prompts = object.AddComponent<FirstTimeCareer>();
  struct Prompt {
    const char* name;
    Ref<GameObject> FirstTimeCareer::*panel;
  };
  for (const Prompt& p :
       {Prompt{"Welcome", &FirstTimeCareer::WelcomeBorderGO}, Prompt{"Rate It", &FirstTimeCareer::RateBannerGO},
        Prompt{"Champion 100", &FirstTimeCareer::FirstTimeChampion_100_GO},
        Prompt{"Champion 150", &FirstTimeCareer::FirstTImeChampion_130_GO}}) {
    GameObject* popup = SceneUi::Popup(p.name, canvas);
    prompts->*(p.panel) = popup;
    SceneUi::CloseButton("Close", popup, {0, -100}, "OK");
  }
  // The reward labels take their parents from the fields that the loop above has just filled, so
  // they have to follow it.
  prompts->Gold_Reward_100_Text = SceneUi::Label("Gold", prompts->FirstTimeChampion_100_GO.Get(), {-100, 20}, "");
  prompts->Permanent_Reward_100_Text = SceneUi::Label("Boosts", prompts->FirstTimeChampion_100_GO.Get(), {100, 20}, "");
  prompts->Gold_Reward_130_Text = SceneUi::Label("Gold", prompts->FirstTImeChampion_130_GO.Get(), {-100, 20}, "");
  prompts->Permanent_Reward_130_Text = SceneUi::Label("Boosts", prompts->FirstTImeChampion_130_GO.Get(), {100, 20}, "");

  Abilities(canvas, panel);
}

}  // namespace game
