/*
 * Sets up the reward server's component together with the panel it shows, the downloader it copies
 * and the version report. Build first gives the component its version and store ids, then an audio
 * listener, then the panel's parts, and returns it. The panel's picture, video and border start
 * hidden, and the three buttons call back into the component through a Ref.
 */
#include "game/scenes/MenuRewardPanel.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/data/Json.h"
#include "engine/ui/Image.h"
#include "game/cloud_save/Movie_Picutre_Downloader.h"
#include "game/cloud_save/My_Reward_Server_System.h"
#include "game/cloud_save/RewardServer.h"
#include "game/cloud_save/UploadVersionToServer.h"
#include "game/scenes/SceneUi.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Ref;

// Fills the two store ids from JSON. If the file is missing or can't be parsed, both ids keep the
// values they had and the panel is still built.
void LoadStoreIds(My_Reward_Server_System& reward) {
  constexpr const char* kPath = "Scenes/RewardPanel.json";
  const auto text = engine::Resources::ReadText(kPath);
  if (!text) {
    engine::Log::Error("{0}: missing; the store buttons open nothing", kPath);
    return;
  }
  auto parsed = engine::Json::ParseObject(*text);
  if (!parsed) {
    engine::Log::Error("{0}: {1}", kPath, parsed.Error().message);
    return;
  }
  const engine::JsonValue& json = parsed.Value();
  // Each key is paired with the address of the field it fills. The keys are checked one by one, so
  // a bad "otherGameStoreId" is logged and "thisGameStoreId" is still read.
  for (auto [key, field] : {std::pair{"otherGameStoreId", &reward.OtherGameStoreId},
                            std::pair{"thisGameStoreId", &reward.ThisGameStoreId}}) {
    auto it = json.find(key);
    if (it != json.end() && it->is_string()) {
      *field = it->get<std::string>();
    } else {
      engine::Log::Error("{0}: \"{1}\" is missing or not a text", kPath, key);
    }
  }
}

}  // namespace

My_Reward_Server_System* MenuRewardPanel::Build(GameObject* canvas) {
  GameObject* host = GameObject::Create("Reward Server");
  auto* reward = host->AddComponent<My_Reward_Server_System>();
  // Set before the version reporter is added at the end, which copies its number from this field.
  reward->THIS_GAME_VERSION = RewardServer::ThisGameVersion();
  LoadStoreIds(*reward);

  // Uses an existing "Main Camera" if there is one and creates it otherwise, so the build works
  // whether or not the scene already has a camera.
  GameObject* listener = GameObject::Find("Main Camera");
  if (listener == nullptr) listener = GameObject::Create("Main Camera");
  // Takes the listener already on the camera before adding one, so the object doesn't end up with
  // two.
  reward->AudioSource = listener->GetComponent<engine::AudioListener>() != nullptr
                            ? listener->GetComponent<engine::AudioListener>()
                            : listener->AddComponent<engine::AudioListener>();

  GameObject* panel = SceneUi::Popup("Reward Panel", canvas);
  reward->RewardPannelGO = panel;
  GameObject* picture = SceneUi::Panel("Reward Image", panel, {0, 20}, {480, 220}, false);
  picture->AddComponent<engine::Image>()->SetRaycastTarget(false);
  reward->RewardImage = picture;
  // Same place and size as the picture, so the two are meant to be shown in turn, not together.
  GameObject* video = SceneUi::Panel("Video Player", panel, {0, 20}, {480, 220}, false);
  video->AddComponent<engine::VideoPlayer>();
  reward->VideoPlayerGO = video;
  // At 500 by 240 around a video of 480 by 220, the border stands out by 10 on each side.
  GameObject* frame = SceneUi::Panel("Video Border", panel, {0, 20}, {500, 240}, false);
  frame->AddComponent<engine::Image>()->SetRaycastTarget(false);
  reward->VideoBorderGO = frame;
  Ref<My_Reward_Server_System> rewardRef = reward;
  SceneUi::Button("Get New Game", panel, {-170, -120}, "GET IT", [rewardRef] {
    if (My_Reward_Server_System* r = rewardRef.Get()) r->DownloadNewGameBtnKelvra();
  });
  SceneUi::Button("Rate This Game", panel, {0, -120}, "STORE", [rewardRef] {
    if (My_Reward_Server_System* r = rewardRef.Get()) r->DownloadNewGameBtnOrvik();
  });
  // Closing goes through the component, so hiding the panel stays under its control like the other
  // two presses.
  SceneUi::Button("Close Reward", panel, {170, -120}, "CLOSE", [rewardRef] {
    if (My_Reward_Server_System* r = rewardRef.Get()) r->HideRewardPanel();
  });

  // Copied by the promotion check; the copy downloads and is kept across scenes.
  GameObject* downloader = GameObject::Create("DL_Background");
  // The template itself is switched off right after it gets its component; the reward component
  // keeps a reference to it for copying.
  downloader->AddComponent<Movie_Picutre_Downloader>();
  downloader->SetActive(false);
  reward->DL_BackgroundGO = downloader;

  // Lives on the same host and gets the same number, so the report and the reward check can't
  // disagree about the version.
  host->AddComponent<UploadVersionToServer>()->THIS_GAME_VERSION = reward->THIS_GAME_VERSION;
  return reward;
}

}  // namespace game
