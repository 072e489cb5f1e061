/*
 * Builds a scene of just two objects, a camera and a ContinuenExtScene component, which receives
 * no settings here and so works from its own defaults.
 */
#include "game/scenes/EmptyScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/shell/ContinuenExtScene.h"

namespace game {

void EmptyScene::Register() {
  engine::SceneManager::RegisterScene(Name, [] { Build(); });
}

void EmptyScene::Build() {
  engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  engine::GameObject::Create("ContinueNextScene")->AddComponent<ContinuenExtScene>();
}

}  // namespace game
