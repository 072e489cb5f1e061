/*
 * Registers and builds a scene of just two objects, a camera and the Reset_SaveFiles component,
 * which does the whole work of the scene.
 */
#include "game/scenes/ResetSaveFilesScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/shell/Reset_SaveFiles.h"

namespace game {

void ResetSaveFilesScene::Register() {
  engine::SceneManager::RegisterScene(Name, [] { Build(); });
}

void ResetSaveFilesScene::Build() {
  engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  engine::GameObject::Create("Reset_SaveFiles")->AddComponent<Reset_SaveFiles>();
}

}  // namespace game
