#include "game/scenes/CelebrationScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/roster/Load_Career_Fighters.h"
#include "game/scenes/CareerShowScene.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/SceneUi.h"
#include "game/shell/LoadLevel.h"

namespace game {

void CelebrationScene::Register() {
  GameSetup::RegisterContent();
  for (const char* scene : Load_Career_Fighters::CelebrationScenes) {
    const std::string name = scene;
    engine::SceneManager::RegisterScene(name, [name] { Build(name); });
  }
}

void CelebrationScene::Build(const std::string& scene) {
  engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  engine::GameObject* canvas = SceneUi::Canvas();
  const SceneUi::Covers covers = SceneUi::ScreenCovers(canvas);

  engine::GameObject* object = engine::GameObject::Create(FightersObject);
  auto* fighters = object->AddComponent<Load_Career_Fighters>();
  CareerShowScene::Holders(*fighters);
  CareerShowScene::Side(canvas, *fighters, 1, -420);
  CareerShowScene::Side(canvas, *fighters, 2, 420);

  engine::Ref<LoadLevel> router = covers.router;
  engine::GameObject* controls = SceneUi::Panel("Controls", canvas, {0, 0}, {1280, 720});
  SceneUi::Label("Title", controls, {0, 320}, scene);
  SceneUi::Button("MainMenu", controls, {0, -300}, "MAIN MENU", [router] {
    if (LoadLevel* r = router.Get()) r->LoadLevelFunc("MainMenu");
  });
  covers.loading->GetTransform().SetAsLastSibling();
  covers.blocker->GetTransform().SetAsLastSibling();
}

}  // namespace game
