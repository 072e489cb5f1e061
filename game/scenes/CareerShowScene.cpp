/*
 * Builds the two screens shown before a career fight, versus and press conference, from one layout
 * in which only the title differs. Build creates the versus loader, lets Holders and Side fill its
 * fields with preview objects, labels and images, and then joins the boosts display and the router
 * to it. Holders and Side are public and work on whichever loader they are given, so other screens
 * can use the same pieces. Side has to run before the boosts display is built, which copies the
 * label references.
 */
#include "game/scenes/CareerShowScene.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/Boosts.h"
#include "game/roster/Load_Career_Fighters.h"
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
using Label = Ref<engine::Text> Load_Career_Fighters::*;

}  // namespace

// Side 1 fills the Player1 fields; any other number fills the Player2 fields, though the panel's
// name carries the number as given. x is the panel's centre, so Build passes -420 and 420 to
// mirror the two.
void CareerShowScene::Side(GameObject* canvas, Load_Career_Fighters& fighters, int side, float x) {
  GameObject* panel = SceneUi::Panel("Player" + std::to_string(side), canvas, {x, 0}, {420, 640});
  // A row holds the label's name and the matching field for either side, so both panels come from
  // one table and keep the same order.
  struct Field {
    const char* name;
    Label one;
    Label two;
  };
  const Field fields[] = {
      {"Name", &Load_Career_Fighters::Player1Name, &Load_Career_Fighters::Player2Name},
      {"SurName", &Load_Career_Fighters::Player1SurName, &Load_Career_Fighters::Player2SurName},
      {"Country", &Load_Career_Fighters::Player1Country, &Load_Career_Fighters::Player2Country},
      {"Style", &Load_Career_Fighters::Player1Style, &Load_Career_Fighters::Player2Style},
      {"Health", &Load_Career_Fighters::Player1Health, &Load_Career_Fighters::Player2Health},
      {"Power", &Load_Career_Fighters::Player1Power, &Load_Career_Fighters::Player2Power},
      {"Speed", &Load_Career_Fighters::Player1Speed, &Load_Career_Fighters::Player2Speed},
      {"Stamina", &Load_Career_Fighters::Player1Stamina, &Load_Career_Fighters::Player2Stamina},
      {"Defence", &Load_Career_Fighters::Player1Defence, &Load_Career_Fighters::Player2Defence},
      {"Total", &Load_Career_Fighters::Player1TotalStrength, &Load_Career_Fighters::Player2TotalStrength}};
  // Ten rows, 44 apart, run from 280 down to -116.
  float y = 280;
  for (const Field& f : fields) {
    // The side selects which member pointer is used, and the new label is stored through it in the
    // loader.
    fighters.*(side == 1 ? f.one : f.two) = SceneUi::Label(f.name, panel, {0, y}, "");
    y -= 44;
  }
  engine::GameObject* flag = SceneUi::Panel("Flag", panel, {-150, 300}, {60, 40});
  engine::GameObject* weight = SceneUi::Panel("Weight Class", panel, {150, 300}, {60, 40});
  (side == 1 ? fighters.Player1FlagImage : fighters.Player2FlagImage) = flag->AddComponent<engine::Image>();
  (side == 1 ? fighters.Player1WeightClassImage : fighters.Player2WeightClassImage) =
      weight->AddComponent<engine::Image>();
}

// Each call makes a new pair of objects and points the loader at them, so it belongs once in a
// scene's build. The holders stand 2.4 apart, mirrored about x = 0.
void CareerShowScene::Holders(Load_Career_Fighters& fighters) {
  GameObject* holder1 = GameObject::Create("Player1GO");
  holder1->GetTransform().SetPosition({-1.2f, 0.0f, 0.0f});
  holder1->AddComponent<engine::Animator>();
  GameObject* holder2 = GameObject::Create("Player2GO");
  holder2->GetTransform().SetPosition({1.2f, 0.0f, 0.0f});
  holder2->AddComponent<engine::Animator>();
  fighters.Player1GO = holder1;
  fighters.Player2GO = holder2;
}

// Two scene names share one builder; each lambda passes its own name along so that Build can tell
// them apart.
void CareerShowScene::Register() {
  GameSetup::RegisterContent();
  engine::SceneManager::RegisterScene(ShowName, [] { Build(ShowName); });
  engine::SceneManager::RegisterScene(PressName, [] { Build(PressName); });
}

// Only PressName changes anything here: it selects the press-conference title, and any other name
// gets "CAREER FIGHT".
void CareerShowScene::Build(const std::string& scene) {
  GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  GameObject* canvas = SceneUi::Canvas();
  const SceneUi::Covers covers = SceneUi::ScreenCovers(canvas);
  GameObject* loading = covers.loading;
  GameObject* blocker = covers.blocker;

  GameObject* object = GameObject::Create(FightersObject);
  auto* fighters = object->AddComponent<Load_Career_Fighters>();
  // The loader's holders and labels are filled right after it is added. The boosts display below
  // copies side 1's label references, so it would get empty ones if it came before Side.
  Holders(*fighters);
  Side(canvas, *fighters, 1, -420);
  Side(canvas, *fighters, 2, 420);
  GameObject* bar = GlobalPointsBar::Build(canvas);
  const BoostsDisplay::StatLabels side1{fighters->Player1Health,
                                        fighters->Player1Power,
                                        fighters->Player1Speed,
                                        fighters->Player1Stamina,
                                        fighters->Player1Defence,
                                        fighters->Player1TotalStrength,
                                        {}};
  // Only the first side's labels are handed over, so boosts redraw Player1's stats and leave
  // Player2's alone. With no boost counter on the bar, RecalcBoosts stays unset.
  if (Boosts* boosts = BoostsDisplay::Build(canvas, bar, object, side1))
    fighters->RecalcBoosts = &boosts->GetGameObject();

  LoadLevel* fightRouter = covers.router;
  // The Fight and Back buttons share this one router, so the settings made here are in place for
  // both.
  fightRouter->DelayBool = true;
  // The versus screen's ready pause: both fighters take the ready pose before the fight.
  fightRouter->SelectionSceneBool = true;
  // Gives the router the loader that holds both fighters' preview objects, which the ready pause
  // needs.
  fightRouter->Career_Load_Script = fighters;
  Ref<LoadLevel> routerRef = fightRouter;
  GameObject* controls = SceneUi::Panel("Controls", canvas, {0, 0}, {1280, 720});
  SceneUi::Label("Title", controls, {0, 320}, scene == PressName ? "PRESS CONFERENCE" : "CAREER FIGHT");
  SceneUi::Button("Fight", controls, {0, -300}, "FIGHT", [routerRef] {
    if (LoadLevel* r = routerRef.Get()) r->LoadLevelFunc("MMA_GameScene");
  });
  SceneUi::Button("Back", controls, {-440, -300}, "BACK", [routerRef] {
    if (LoadLevel* r = routerRef.Get()) r->LoadLevelFunc("Career");
  });
  // The panels, the bar and the controls were added after the covers, so these move to the end to
  // lie on top, the blocker last.
  loading->GetTransform().SetAsLastSibling();
  blocker->GetTransform().SetAsLastSibling();
}

}  // namespace game
