/*
 * Builds the screen where the player picks a career fighter. One object carries the preview, the
 * roster and the start component; Build creates them, then fills the preview's fields with labels
 * and images, and passes the finished stat labels on to the boosts display. The arrows call the
 * preview's swipe methods, START goes through StartCareer, and BACK goes straight to the router
 * that came with the covers.
 */
#include "game/scenes/CareerSelectionScene.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/Boosts.h"
#include "game/modes/CareerSelection.h"
#include "game/modes/StartCareer.h"
#include "game/roster/LoadCustomPlayers.h"
#include "game/scenes/BoostsDisplay.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/GlobalPointsBar.h"
#include "game/scenes/SceneUi.h"
#include "game/shell/LoadLevel.h"

namespace game {

using engine::GameObject;
using engine::Ref;

void CareerSelectionScene::Register() {
  GameSetup::RegisterContent();
  engine::SceneManager::RegisterScene(Name, [] { Build(); });
}

void CareerSelectionScene::Build() {
  GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  GameObject* canvas = SceneUi::Canvas();
  const SceneUi::Covers covers = SceneUi::ScreenCovers(canvas);
  GameObject* bar = GlobalPointsBar::Build(canvas);

  GameObject* holder = GameObject::Create("Player1 Anchor");
  // A half turn about the vertical axis, so whatever is placed under the anchor faces the opposite
  // way.
  holder->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
  GameObject* object = GameObject::Create(PickerObject);
  auto* picker = object->AddComponent<CareerSelection>();
  // Switched off as soon as it is added, because its labels, images and boost link are only filled
  // in further down. The roster switches it on.
  picker->SetEnabled(false);
  picker->Player1GO = holder;
  object->AddComponent<LoadCustomPlayers>();
  auto* start = object->AddComponent<StartCareer>();
  start->Career_Selection_Script = picker;
  // StartCareer loads the next scene itself, so it gets the loading cover and the blocker directly
  // instead of the router.
  start->LoadingScreen = covers.loading;
  start->UIBlockerGO = covers.blocker;

  GameObject* panel = SceneUi::Panel("Career Selection", canvas, {0, 0}, {1280, 720});
  const std::pair<const char*, Ref<engine::Text> CareerSelection::*> labels[] = {
      {"Name", &CareerSelection::Player1Name},        {"SurName", &CareerSelection::Player1SurName},
      {"Country", &CareerSelection::Player1Country},  {"Style", &CareerSelection::Player1Style},
      {"Health", &CareerSelection::Player1Health},    {"Power", &CareerSelection::Player1Power},
      {"Speed", &CareerSelection::Player1Speed},      {"Stamina", &CareerSelection::Player1Stamina},
      {"Defence", &CareerSelection::Player1Defence},  {"Total", &CareerSelection::Player1TotalStrength},
      {"Career Stage", &CareerSelection::CareerStage}};
  // Eleven rows step down by 40 from 260 to -140, which leaves y at -180 after the loop. The flag
  // and the first weight-class image below use that value, so another row would push them to -220,
  // against the arrows at -250.
  float y = 260;
  for (const auto& [name, field] : labels) {
    picker->*field = SceneUi::Label(name, panel, {-420, y}, "");
    y -= 40;
  }
  picker->Player1FlagImage = SceneUi::Panel("Flag", panel, {-500, y}, {64, 40})->AddComponent<engine::Image>();
  picker->Player1WeightClassImage =
      SceneUi::Panel("Weight Class", panel, {-340, y}, {64, 64})->AddComponent<engine::Image>();
  // A separate field from the one above, told apart only by an underscore; each has an image of
  // its own.
  picker->Player1_WeightClassImage =
      SceneUi::Panel("Weight Class 2", panel, {420, 260}, {64, 64})->AddComponent<engine::Image>();
  // The boost counter applies boosts to the shown fighter and redraws its boosted stats.
  const BoostsDisplay::StatLabels stats{picker->Player1Health,
                                        picker->Player1Power,
                                        picker->Player1Speed,
                                        picker->Player1Stamina,
                                        picker->Player1Defence,
                                        picker->Player1TotalStrength,
                                        {}};
  // The stat labels were copied from the preview's fields, so this has to come after the loop that
  // fills them. Without a boost counter on the bar Build returns null and RecalcBoosts stays
  // unset.
  if (Boosts* boosts = BoostsDisplay::Build(canvas, bar, object, stats))
    picker->RecalcBoosts = &boosts->GetGameObject();

  Ref<CareerSelection> ref = picker;
  const std::pair<const char*, void (CareerSelection::*)()> arrows[] = {
      {"Left", &CareerSelection::Player1SwipeL},
      {"Right", &CareerSelection::Player1SwipeR},
      {"Class Left", &CareerSelection::SwipeL_WeightClass_player1},
      {"Class Right", &CareerSelection::SwipeR_WeightClass_player1}};
  // Four arrows, 260 apart, at x = -390, -130, 130 and 390.
  float x = -390;
  for (const auto& [name, handler] : arrows) {
    // The method pointer is copied under its own name because C++17 does not let a lambda capture
    // a structured binding directly.
    SceneUi::Button(name, panel, {x, -250}, name, [ref, handler = handler] {
      if (CareerSelection* p = ref.Get()) (p->*handler)();
    });
    x += 260;
  }
  Ref<StartCareer> startRef = start;
  // Start goes through StartCareer so that the shown fighter becomes the career fighter before
  // "Career" loads; the router used by BACK would skip that step.
  SceneUi::Button("Start", panel, {0, -320}, "START", [startRef] {
    if (StartCareer* s = startRef.Get()) s->LoadLevelFunc("Career");
  });
  Ref<LoadLevel> router = covers.router;
  SceneUi::Button("Back", panel, {-560, -320}, "BACK", [router] {
    if (LoadLevel* r = router.Get()) r->LoadLevelFunc("MainMenu");
  });
  // Both covers were created before the panel, so they move to the end to lie over it, the blocker
  // above the loading cover.
  covers.loading->GetTransform().SetAsLastSibling();
  covers.blocker->GetTransform().SetAsLastSibling();
}

}  // namespace game
