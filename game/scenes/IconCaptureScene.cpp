/*
 * Sets up the fighter icon tool's scene, registered for development builds alone. Build creates
 * the camera and canvas, then hands the tool its progress text and a copy of the body model.
 */
#include "game/scenes/IconCaptureScene.h"

#include "engine/core/BuildInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/common/GameContent.h"
#include "game/roster/ScreenShotScript.h"
#include "game/scenes/SceneUi.h"

namespace game {

void IconCaptureScene::Register() {
  Register(engine::BuildInfo::BuiltForDevelopment());
}

void IconCaptureScene::Register(bool developmentBuild) {
  // Returning here leaves the scene's name unknown to the scene manager in other builds.
  if (!developmentBuild) return;
  engine::SceneManager::RegisterScene(Name, [] { Build(); });
}

void IconCaptureScene::Build() {
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->AddComponent<engine::Camera>();
  camera->GetTransform().SetPosition({0, 1.6f, 1.2f});
  engine::GameObject* canvas = SceneUi::Canvas();
  auto* tool = engine::GameObject::Create("ScreenShot")->AddComponent<ScreenShotScript>();
  tool->progressText = SceneUi::Label("Progress", canvas, {0, -220}, "");
  // The tool gets a copy, so renaming or dressing it leaves the template as it was.
  engine::GameObject* model = GameContent::CopyTemplate(GameContent::LoadTemplate("PrefabMeshes/Base"));
  // Without a model the scene still builds, and the tool's fighter field is simply left unset.
  if (model != nullptr) {
    model->SetName("Fighter");
    tool->fighter = model;
  }
}

}  // namespace game
