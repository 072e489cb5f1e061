/*
 * Builds the versus screen, where two fighters are chosen side by side, and registers it under
 * three scene names. SelectionScene is the centre: the builder creates anchors, labels, images and
 * swipe buttons, stores the first three in its fields and binds the buttons to its handlers. The
 * boost display is given side 1's stat labels, so both work on the same texts. Two separate
 * routers lead out, one to the fight and one back to the menu, and they share one loading screen
 * and one blocker.
 */
#include "game/scenes/CharacterScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/Boosts.h"
#include "game/roster/CountryStrings.h"
#include "game/roster/LoadCustomPlayers.h"
#include "game/roster/SelectionScene.h"
#include "game/scenes/BoostsDisplay.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/GlobalPointsBar.h"
#include "game/scenes/SceneUi.h"
#include "game/shell/LoadLevel.h"
#include "game/shell/LoadingScreen.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;

// One side's labels and images, in a column at x.
void SideLabels(GameObject* canvas, SelectionScene& s, int side, float x) {
  // The prefix only names the panel. The fields themselves are chosen through tables of member
  // pointers, and any side other than 1 is treated as side 2.
  const std::string p = "Player" + std::to_string(side);
  GameObject* panel = SceneUi::Panel(p, canvas, {x, 0}, {420, 640});
  struct Field {
    const char* name;
    Ref<engine::Text> SelectionScene::*label;
  };
  const Field side1[] = {
      {"Name", &SelectionScene::Player1Name},       {"SurName", &SelectionScene::Player1SurName},
      {"Country", &SelectionScene::Player1Country}, {"Style", &SelectionScene::Player1Style},
      {"Health", &SelectionScene::Player1Health},   {"Power", &SelectionScene::Player1Power},
      {"Speed", &SelectionScene::Player1Speed},     {"Stamina", &SelectionScene::Player1Stamina},
      {"Defence", &SelectionScene::Player1Defence}, {"Total", &SelectionScene::Player1TotalStrength}};
  const Field side2[] = {
      {"Name", &SelectionScene::Player2Name},       {"SurName", &SelectionScene::Player2SurName},
      {"Country", &SelectionScene::Player2Country}, {"Style", &SelectionScene::Player2Style},
      {"Health", &SelectionScene::Player2Health},   {"Power", &SelectionScene::Player2Power},
      {"Speed", &SelectionScene::Player2Speed},     {"Stamina", &SelectionScene::Player2Stamina},
      {"Defence", &SelectionScene::Player2Defence}, {"Total", &SelectionScene::Player2TotalStrength}};
  // Ten rows run down from 280 in steps of 44, the last at -116. This leaves y at -160, where the
  // image lambda, which captures y by reference, places the flag and the weight class.
  float y = 280;
  // Both tables must have the same number of rows. Only then does the conditional yield an array
  // the loop can walk; with different lengths it would yield a pointer and not compile.
  for (const Field& f : side == 1 ? side1 : side2) {
    s.*(f.label) = SceneUi::Label(f.name, panel, {0, y}, "");
    y -= 44;
  }
  auto image = [&](const char* name, float ix) {
    GameObject* object = SceneUi::Panel(name, panel, {ix, y}, {64, 64});
    return object->AddComponent<engine::Image>();
  };
  if (side == 1) {
    s.Player1FlagImage = image("Flag", -80);
    s.Player1WeightClassImage = image("Weight Class", 80);
  } else {
    s.Player2FlagImage = image("Flag", -80);
    s.Player2WeightClassImage = image("Weight Class", 80);
  }
}

// A button that calls a selection handler by name.
void SelectionButton(const std::string& name, GameObject* parent, engine::Vector2 at, const std::string& label,
                     SelectionScene& s, void (SelectionScene::*handler)()) {
  // The click handler keeps a Ref and a member pointer, both by value, because it runs long after
  // this function has returned. Without a live selection the click does nothing.
  Ref<SelectionScene> ref = &s;
  SceneUi::Button(name, parent, at, label, [ref, handler] {
    if (SelectionScene* selection = ref.Get()) (selection->*handler)();
  });
}

}  // namespace

void CharacterScene::Register() {
  GameSetup::RegisterContent();
  // The challenge's and the tournament's versus screens are the same screen: its selection
  // shows the pair of the mode's entry file.
  for (const char* scene : {Name, ChallengeShow, TournamentShow})
    engine::SceneManager::RegisterScene(scene, [] { Build(); });
}

// Creates the whole screen in dependency order: the covers before the routers that use them, the
// selection before the buttons bound to it, and the side labels before the boost display that
// borrows them.
void CharacterScene::Build() {
  GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  GameObject* canvas = SceneUi::Canvas();

  // Both covers start inactive, so the screen is visible and clickable until they are switched on.
  GameObject* loading = SceneUi::Panel("Loading Screen", canvas, {0, 0}, {1280, 720}, false);
  loading->AddComponent<engine::Image>();
  loading->AddComponent<LoadingScreen>();
  GameObject* blocker = SceneUi::Panel("UI Blocker", canvas, {0, 0}, {1280, 720}, false);
  blocker->AddComponent<engine::Image>();

  // The fighters' anchors, facing each other.
  GameObject* anchor1 = GameObject::Create("Player1 Anchor");
  anchor1->GetTransform().SetPosition({-1.2f, 0.0f, 0.0f});
  anchor1->GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  GameObject* anchor2 = GameObject::Create("Player2 Anchor");
  anchor2->GetTransform().SetPosition({1.2f, 0.0f, 0.0f});
  anchor2->GetTransform().SetEulerAngles({0.0f, 270.0f, 0.0f});

  // The roster switches the selection on once the owned fighters are in its list.
  GameObject* object = GameObject::Create(SelectionObject);
  object->GetTransform().SetPosition({0.0f, -10.0f, 0.0f});
  auto* selection = object->AddComponent<SelectionScene>();
  selection->SetEnabled(false);
  selection->Player1GO = anchor1;
  selection->Player2GO = anchor2;
  object->AddComponent<LoadCustomPlayers>();
  object->AddComponent<CountryStrings>();
  SideLabels(canvas, *selection, 1, -420);
  SideLabels(canvas, *selection, 2, 420);

  // The wallets, and the bar's boost counter applying boosts to side 1's fighter.
  GameObject* bar = GlobalPointsBar::Build(canvas);
  // Takes over the labels that SideLabels stored in the selection, so it must come after that
  // call; before it, these fields would still be empty. The last entry is left empty because this
  // screen has no label for it.
  const BoostsDisplay::StatLabels side1{selection->Player1Health,
                                        selection->Player1Power,
                                        selection->Player1Speed,
                                        selection->Player1Stamina,
                                        selection->Player1Defence,
                                        selection->Player1TotalStrength,
                                        {}};
  // Build may return null. RecalcBoosts then stays unset, and the rest of the screen is built as
  // usual.
  if (Boosts* boosts = BoostsDisplay::Build(canvas, bar, object, side1))
    selection->RecalcBoosts = &boosts->GetGameObject();

  GameObject* controls = SceneUi::Panel("Controls", canvas, {0, 0}, {1280, 720});
  // Side 1's buttons are on the left and side 2's mirror them on the right. The pairs at y -200
  // change the fighter, those at y 240 the weight class.
  SelectionButton("Player1 Left", controls, {-560, -200}, "<", *selection, &SelectionScene::Player1SwipeL);
  SelectionButton("Player1 Right", controls, {-300, -200}, ">", *selection, &SelectionScene::Player1SwipeR);
  SelectionButton("Player2 Left", controls, {300, -200}, "<", *selection, &SelectionScene::Player2SwipeL);
  SelectionButton("Player2 Right", controls, {560, -200}, ">", *selection, &SelectionScene::Player2SwipeR);
  SelectionButton("Player1 Class Left", controls, {-560, 240}, "<", *selection,
                  &SelectionScene::SwipeL_WeightClass_player1);
  SelectionButton("Player1 Class Right", controls, {-300, 240}, ">", *selection,
                  &SelectionScene::SwipeR_WeightClass_player1);
  SelectionButton("Player2 Class Left", controls, {300, 240}, "<", *selection,
                  &SelectionScene::SwipeL_WeightClass_player2);
  SelectionButton("Player2 Class Right", controls, {560, 240}, ">", *selection,
                  &SelectionScene::SwipeR_WeightClass_player2);

  // The fight: the ready pause of the selection screens, then the fight scene.
  GameObject* routerObject = GameObject::Create("Router");
  auto* fightRouter = routerObject->AddComponent<LoadLevel>();
  fightRouter->DelayBool = true;
  fightRouter->SelectionSceneBool = true;
  // This router alone gets the selection and the ready pause. The one for the way back is flagged
  // BackBtn instead and has neither.
  fightRouter->SelectionScript = selection;
  fightRouter->LoadingScreen = loading;
  fightRouter->UIBlockerGO = blocker;
  // Both routers sit on the same object, so a lookup by type could not tell them apart. The
  // buttons therefore each hold a Ref to their own component.
  auto* backRouter = routerObject->AddComponent<LoadLevel>();
  backRouter->BackBtn = true;
  backRouter->LoadingScreen = loading;
  backRouter->UIBlockerGO = blocker;
  Ref<LoadLevel> fightRef = fightRouter;
  Ref<LoadLevel> backRef = backRouter;
  SceneUi::Button("Fight", controls, {0, -300}, "FIGHT", [fightRef] {
    if (LoadLevel* r = fightRef.Get()) r->LoadLevelFunc("MMA_GameScene");
  });
  SceneUi::Button("Back", controls, {0, 240}, "BACK", [backRef] {
    if (LoadLevel* r = backRef.Get()) r->LoadLevelFunc("MainMenu");
  });

  // The covers were made before the panels and buttons and would lie beneath them, so they are
  // moved to the end, with the blocker on top.
  loading->GetTransform().SetAsLastSibling();
  blocker->GetTransform().SetAsLastSibling();
}

}  // namespace game
