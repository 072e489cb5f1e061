/*
 * Assembles the intro scene: a camera, one object carrying the video, player and downloader, and
 * the download panel wired into the downloader. The canvas made for that panel is then passed to
 * IntroServices, which adds the sign-in controls to it.
 */
#include "game/scenes/IntroScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cloud_save/ZipTest.h"
#include "game/scenes/IntroServices.h"
#include "game/scenes/SceneUi.h"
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
  // Disabled as soon as it is added, like the downloader below, so that playback waits until the
  // video component enables it.
  intro->AddComponent<PlayMovie>()->SetEnabled(false);
  auto* downloader = intro->AddComponent<ZipTest>();
  downloader->SetEnabled(false);

  // The content download's panel: a bar and a status line, on screen until the downloader
  // finds the content already there.
  engine::GameObject* canvas = SceneUi::Canvas();
  engine::GameObject* panel = SceneUi::Panel("DownloadPanel", canvas, {0, -300}, {640, 80});
  panel->AddComponent<engine::Image>();
  engine::GameObject* bar = SceneUi::Panel("ProgressDownloadBar", panel, {0, 10}, {600, 24});
  // The downloader is still disabled while these three fields are filled, so its panel, bar and
  // text are in place before it gets to work.
  downloader->DownloadPanelGO = panel;
  downloader->ProgressDownloadBar = bar->AddComponent<engine::Image>();
  downloader->ProgressText = SceneUi::Label("ProgressText", panel, {0, -25}, "");
  IntroServices::Build(canvas);
}

}  // namespace game
