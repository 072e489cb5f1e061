// The intro scene: the intro video, the intro player and the content downloader on one
// object; the last two start disabled and the intro video enables them.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/cloud_save/ZipTest.h"
#include "game/scenes/ShellScenes.h"
#include "game/shell/DL_Video.h"
#include "game/shell/PlayMovie.h"

namespace game::scenes {

void BuildIntroScene() {
  engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  engine::GameObject* intro = engine::GameObject::Create("Intro");
  intro->AddComponent<DL_Video>();
  intro->AddComponent<PlayMovie>()->SetEnabled(false);
  intro->AddComponent<ZipTest>()->SetEnabled(false);
}

}  // namespace game::scenes
