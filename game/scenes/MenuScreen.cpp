/*
 * Lays the common ground for a menu screen and returns its parts in a Frame, to which the caller
 * adds its own content. The "Back" button goes through SaveToDB, which is given the UploadDB
 * created here.
 */
#include "game/scenes/MenuScreen.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/cloud_save/SaveToDB.h"
#include "game/cloud_save/UploadDB.h"
#include "game/common/PlaySingleAudio.h"
#include "game/scenes/GlobalPointsBar.h"
#include "game/scenes/SceneUi.h"

namespace game {

MenuScreen::Frame MenuScreen::Build(const std::string& title) {
  Frame frame;
  engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  frame.canvas = SceneUi::Canvas();
  // Centred 30 below the middle and 660 high, the panel reaches from -360 to 300, which leaves a
  // strip of 60 free at the top of a canvas 720 high.
  frame.screen = SceneUi::Panel(title, frame.canvas, {0, -30}, {1280, 660});
  frame.bar = GlobalPointsBar::Build(frame.canvas);
  auto* cloudSave = engine::GameObject::Create("UploadDB")->AddComponent<UploadDB>();
  cloudSave->PlayerPrefStrings = UploadDB::DefaultPlayerPrefStrings();
  engine::GameObject* backObject = engine::GameObject::Create("SaveToDB");
  frame.back = backObject->AddComponent<SaveToDB>();
  // Set before the button exists, so a press finds the cloud save in place.
  frame.back->udb = cloudSave;
  engine::Ref<SaveToDB> backRef = frame.back;
  SceneUi::Button("Back", frame.screen, {-560, 290}, "BACK", [backRef] {
    if (SaveToDB* b = backRef.Get()) b->SaveThenLoadScene("MainMenu");
  });
  return frame;
}

engine::GameObject* MenuScreen::SoundObject(const std::string& name) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->AddComponent<engine::AudioSource>();
  // The comparison is exact: "beep" in lower case would get the purchase clip.
  object->AddComponent<PlaySingleAudio>()->SoundFile =
      engine::AudioClip::WithLength(name == "Beep" ? "Beep" : "Purchase", 0.3f);
  return object;
}

}  // namespace game
