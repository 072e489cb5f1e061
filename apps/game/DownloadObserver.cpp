/*
 * Polls two components and writes a line to the transcript the first time each of three conditions
 * holds: archive finished, reward paid, panel visible. Frame looks the components up on a scene
 * change and clears the three flags then, so an event can be reported once per scene. A component
 * created later in the same scene is not picked up.
 */
#include "apps/game/DownloadObserver.h"

#include "engine/audio/VideoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cloud_save/My_Reward_Server_System.h"
#include "game/cloud_save/ZipTest.h"
#include "game/common/Transcript.h"

namespace runner {

namespace {

bool On(const engine::GameObject* object) {
  return object != nullptr && object->ActiveInHierarchy();
}

std::string Promotion(const game::My_Reward_Server_System& reward) {
  // The video is tested first and wins when both it and the picture are on.
  if (On(reward.VideoPlayerGO.Get())) {
    const auto* player = reward.VideoPlayerGO->GetComponent<engine::VideoPlayer>();
    return "Promotion: video" + (player != nullptr ? engine::Log::Format(" of {0} s", player->Length()) : "");
  }
  const engine::GameObject* picture = reward.RewardImage.Get();
  const auto* image = picture != nullptr ? picture->GetComponent<engine::Image>() : nullptr;
  // A picture object without a sprite or texture to measure falls through to the plain "shown"
  // line.
  if (On(picture) && image != nullptr && image->GetSprite() != nullptr && image->GetSprite()->GetTexture()) {
    const auto& texture = image->GetSprite()->GetTexture();
    return "Promotion: picture " + std::to_string(texture->Width()) + " x " + std::to_string(texture->Height());
  }
  return "Promotion: shown";
}

}  // namespace

void DownloadObserver::Frame() {
  const std::string scene = engine::SceneManager::ActiveSceneName();
  if (scene != scene_) {
    scene_ = scene;
    archive_ = engine::Object::FindObjectOfType<game::ZipTest>(true);
    reward_ = engine::Object::FindObjectOfType<game::My_Reward_Server_System>();
    archiveDone_ = paid_ = shown_ = false;
  }
  game::Transcript& t = game::Transcript::Current();
  if (const game::ZipTest* archive = archive_.Get(); archive != nullptr && !archiveDone_) {
    const engine::Text* status = archive->ProgressText.Get();
    // The label's exact text is the signal, so a change of its wording has to be made here too.
    if (status != nullptr && status->GetText() == "DONE") {
      archiveDone_ = true;
      t.Add("Download: DONE, " + std::to_string(archive->SyncCounter) + " files unpacked, " +
            std::to_string(archive->RefusedCount) + " refused");
    }
  }
  if (const game::My_Reward_Server_System* reward = reward_.Get()) {
    // A version of 0 means nothing has been paid yet.
    if (!paid_ && reward->paidVersion != 0) {
      paid_ = true;
      t.Add("Reward: " + std::to_string(game::My_Reward_Server_System::RewardGold) + " Gold for installing version " +
            std::to_string(reward->paidVersion));
    }
    if (!shown_ && On(reward->RewardPannelGO.Get())) {
      shown_ = true;
      // Described once, as the panel first appears; what it switches to later is not reported.
      t.Add(Promotion(*reward));
    }
  }
}

}  // namespace runner
