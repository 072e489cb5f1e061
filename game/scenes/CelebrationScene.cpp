/*
 * Builds the scene shown after a won fight, using one builder registered under several scene
 * names. The captured name becomes the title and decides which stage dressing, if there is one, is
 * added. CareerShowScene supplies the fighters' holders and side labels, and SceneUi the canvas,
 * the covers and their router. The covers are made early because the menu button needs the router,
 * so they are raised again at the end.
 */
#include "game/scenes/CelebrationScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/roster/Load_Career_Fighters.h"
#include "game/scenes/CareerShowScene.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/SceneUi.h"
#include "game/shell/ColorScript.h"
#include "game/shell/LoadLevel.h"
#include "game/shell/RandomExplosions.h"
#include "game/shell/RequiresDepthTexture.h"

namespace game {

namespace {

// The stage light over the fighters: its cone's tint cycles red, blue, white.
void StageLight() {
  engine::GameObject* light = engine::GameObject::Create(CelebrationScene::StageLightObject);
  light->GetTransform().SetPosition({0, 6, -2});
  light->AddComponent<engine::Light>()->SetType(engine::LightType::Spot);
  auto cone = std::make_shared<engine::Material>();
  cone->SetName("Stage Light Cone");
  light->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(cone);
  // The renderer and the script share one material, so a tint set through the script's pointer
  // shows on the cone without going through the renderer.
  light->AddComponent<ColorScript>()->LightMaterial = cone;
}

// Explosions behind the fighters, one at a time at random; their soft particles need the
// cameras' depth texture.
void Explosions() {
  engine::GameObject* host = engine::GameObject::Create(CelebrationScene::ExplosionsObject);
  host->AddComponent<RequiresDepthTexture>();
  auto* explosions = host->AddComponent<RandomExplosions>();
  for (int i = 0; i < CelebrationScene::ExplosionCount; ++i) {
    engine::GameObject* explosion = engine::GameObject::Create("Explosion " + std::to_string(i + 1));
    explosion->GetTransform().SetParent(&host->GetTransform(), false);
    // The bursts stand in a row, with x at -6, 0 and 6 for i = 0, 1 and 2. A different
    // ExplosionCount would leave the row off centre.
    explosion->GetTransform().SetLocalPosition({-6.0f + 6.0f * static_cast<float>(i), 1, 8});
    auto* particles = explosion->AddComponent<engine::ParticleSystem>();
    particles->SetLoop(false);
    particles->SetDuration(CelebrationScene::ExplosionSeconds);
    particles->SetStartLifetime(CelebrationScene::ExplosionSeconds);
    particles->SetPlayOnAwake(false);
    // Inactive and without play on awake, so no burst goes off as the scene opens.
    explosion->SetActive(false);
    explosions->explosions.push_back(explosion);
  }
}

}  // namespace

void CelebrationScene::Register() {
  GameSetup::RegisterContent();
  for (const char* scene : Load_Career_Fighters::CelebrationScenes) {
    const std::string name = scene;
    // The name is captured by value because the builder runs long after this loop's variable is
    // gone.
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
  // Names are matched exactly. "Celebration BRAWLING" and "Celebration PRISON" match neither
  // branch and get no dressing.
  if (scene == "Celebration WAR ZONE") {
    Explosions();
  } else if (scene == "CelebrationScene" || scene == "CelebrationScene_Multiplayer" ||
             scene == "GRAND FINAL CELEBRATION") {
    StageLight();
  }
  // The blocker goes last and so ends up above the loading screen.
  covers.loading->GetTransform().SetAsLastSibling();
  covers.blocker->GetTransform().SetAsLastSibling();
}

}  // namespace game
