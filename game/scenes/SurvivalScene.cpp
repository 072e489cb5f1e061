/*
 * Builds the survival lobby by creating the objects and storing them in the fields of one
 * `ZirerMode` component. The roster sits on the same object and is handed to the lobby, which the
 * arrow buttons then call to change the fighter. The start button lets the lobby set up the run
 * before the router loads the fight. The covers are made early, because the buttons need their
 * router, and moved to the end once the panel exists.
 */
#include "game/scenes/SurvivalScene.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/modes/ZirerMode.h"
#include "game/roster/LoadCustomPlayers.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/GlobalPointsBar.h"
#include "game/scenes/SceneUi.h"
#include "game/shell/LoadLevel.h"

namespace game {

using engine::GameObject;
using engine::Ref;

void SurvivalScene::Register() {
  GameSetup::RegisterContent();
  engine::SceneManager::RegisterScene(Name, [] { Build(); });
}

void SurvivalScene::Build() {
  GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  GameObject* canvas = SceneUi::Canvas();
  const SceneUi::Covers covers = SceneUi::ScreenCovers(canvas);
  GlobalPointsBar::Build(canvas);

  GameObject* holder = GameObject::Create("Player Pos");
  holder->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
  GameObject* object = GameObject::Create(LobbyObject);
  auto* roster = object->AddComponent<LoadCustomPlayers>();
  auto* lobby = object->AddComponent<ZirerMode>();
  lobby->LCP = roster;
  lobby->playerPos = holder;

  GameObject* panel = SceneUi::Panel("Survival", canvas, {0, 0}, {1280, 720});
  // Pairs a label's object name with the `ZirerMode` field that receives it, so the loop can
  // create and wire the texts in one go. The order here is the order down the screen.
  const std::pair<const char*, Ref<engine::Text> ZirerMode::*> labels[] = {
      {"Name", &ZirerMode::playerName},
      {"Surname", &ZirerMode::playerSurname},
      {"Total", &ZirerMode::playerTotal},
      {"Current Wave", &ZirerMode::currentWaveText},
      {"Best Wave", &ZirerMode::highScoreWaveText},
      {"Waves Survived", &ZirerMode::wavesSurvivedText},
      {"Infected Killed", &ZirerMode::infectedKilledText},
      {"Mutants Killed", &ZirerMode::mutantsKilledText},
      {"Times Defeated", &ZirerMode::timesDefeatedText},
      {"Health", &ZirerMode::healthText}};
  float y = 260;
  // The ten texts run from 260 down to -136 in steps of 44, which leaves `y` at -180 for the
  // health bar; another row in the table moves the bar down too.
  for (const auto& [name, field] : labels) {
    lobby->*field = SceneUi::Label(name, panel, {420, y}, "");
    y -= 44;
  }
  auto* bar = SceneUi::Panel("Health Bar", panel, {420, y}, {300, 24})->AddComponent<engine::Image>();
  // Filled horizontally, so the bar can show a share of its width without being resized.
  bar->SetType(engine::ImageType::Filled);
  bar->SetFillMethod(engine::FillMethod::Horizontal);
  lobby->healthBar = bar;
  lobby->playerCountry = SceneUi::Panel("Flag", panel, {260, 260}, {48, 32})->AddComponent<engine::Image>();

  Ref<ZirerMode> ref = lobby;
  SceneUi::Button("Left", panel, {-200, -250}, "<", [ref] {
    if (ZirerMode* l = ref.Get()) l->SwitchPlayerLeft();
  });
  SceneUi::Button("Right", panel, {200, -250}, ">", [ref] {
    if (ZirerMode* l = ref.Get()) l->SwitchPlayerRight();
  });
  Ref<LoadLevel> router = covers.router;
  SceneUi::Button("Start", panel, {0, -320}, "START", [ref, router] {
    ZirerMode* l = ref.Get();
    LoadLevel* r = router.Get();
    // With no fighter prefab set, or with the lobby or router gone, the press is ignored and the
    // scene stays.
    if (l == nullptr || r == nullptr || !l->playerPrefab) return;
    // Runs before the load, while the lobby and its chosen fighter still exist.
    l->StartSurvival();
    r->LoadLevelFunc("MMA_GameScene");
  });
  SceneUi::Button("Back", panel, {-560, -320}, "BACK", [router] {
    if (LoadLevel* r = router.Get()) r->LoadLevelFunc("MainMenu");
  });
  // The survival panel was added after the covers and has the full 1280 x 720 size, so they are
  // moved behind it in the child order, the blocker last.
  covers.loading->GetTransform().SetAsLastSibling();
  covers.blocker->GetTransform().SetAsLastSibling();
}

}  // namespace game
