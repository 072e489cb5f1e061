#include "game/scenes/IntroScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/cloud_save/ZipTest.h"
#include "game/shell/DL_Video.h"
#include "game/shell/PlayMovie.h"

namespace game {

void IntroScene::Register() {
  engine::SceneManager::RegisterScene(Name, [] { Build(); });
}

void IntroScene::Build() {
  engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  engine::GameObject* intro = engine::GameObject::Create("Intro");
  intro->AddComponent<DL_Video>();
  intro->AddComponent<PlayMovie>()->SetEnabled(false);
  intro->AddComponent<ZipTest>()->SetEnabled(false);
}

}  // namespace game
