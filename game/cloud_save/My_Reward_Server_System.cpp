/*
 * Polls the reward server once when the component starts and acts on the versions in the reply: it
 * pays gold, handles a promotion or reports the installed version. ReadReply spreads the reply
 * over the member fields, and the later steps take their versions, links and limits from there.
 * What must outlast a run, such as the paid mark and the show counters, is kept in the
 * preferences. A promotion's media are downloaded in one check and shown in a later one, after the
 * downloader has marked them present.
 */
#include "game/cloud_save/My_Reward_Server_System.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Services.h"
#include "engine/services/UrlOpener.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Image.h"
#include "game/cloud_save/Movie_Picutre_Downloader.h"
#include "game/cloud_save/RewardServer.h"

namespace game {

namespace fs = std::filesystem;
using Self = My_Reward_Server_System;

// The order is the reply's format: the token at position n goes into entry n, so moving an entry
// sends values to the wrong fields. The member's type also decides whether a token is parsed as a
// number or kept as text.
const Self::Field Self::kFields[ReplyTokens] = {
    &Self::collectedVersion,        &Self::ServerVersion,     &Self::GameLink,       &Self::Video,
    &Self::RewardRepeat_Intervall,  &Self::StartRewardShowUp, &Self::RecievedReward, &Self::PictureLink,
    &Self::HowOftenToShowInGeneral, &Self::VideoLink,
};

// With a start of 3 and an interval of 5, checks 0, 3, 5 and 10 are due. An interval of 0 is
// handled apart because the remainder would divide by zero; then only check 0 and the start value
// are due.
bool Self::PromotionDue(int checks, int startShowUp, int repeatInterval) {
  if (checks == startShowUp) return true;
  return repeatInterval == 0 ? checks == 0 : checks % repeatInterval == 0;
}

void Self::RegisterMethods(engine::MethodTable& table) {
  table.Add("HideRewardPanel", &Self::HideRewardPanel);
  table.Add("DownloadNewGameBtnKelvra", &Self::DownloadNewGameBtnKelvra);
  table.Add("DownloadNewGameBtnOrvik", &Self::DownloadNewGameBtnOrvik);
  table.Add("Upate_CollectedVersion", &Self::Upate_CollectedVersion);
}

void Self::Start() {
  StartRoutine(Poll());
}

engine::Routine Self::Poll() {
  // Set before the first early return because Upate_CollectedVersion is also registered as a
  // handler and posts this id, even if the poll itself stopped early.
  android_id = RewardServer::Identity();
  if (engine::Network::InternetReachability() == engine::Reachability::NotReachable) co_return;
  std::shared_ptr<engine::HttpRequest> request = RewardServer::Post(android_id, THIS_GAME_VERSION);
  if (!request) co_return;
  co_await request;
  // A failed poll returns before any field is written, so no payment or promotion follows from it.
  if (!request->Succeeded() || request->ResponseCode() != 200) {
    engine::Log::Warning("Reward server: the poll failed ({0})", request->Error());
    co_return;
  }
  ReadReply(request->Text());
  // With version 3 installed, server version 5 and received reward 4, a collected version of 5
  // leads to payment and one of 4 to the promotion. A received reward of 5 leads to neither.
  if (THIS_GAME_VERSION < ServerVersion && RecievedReward < ServerVersion) {
    if (ServerVersion == collectedVersion) {
      PayReward();
    } else {
      PromotionCheck();
    }
  }
  // Cannot follow a payment or promotion in the same poll, since those need an installed version
  // below the server's and this needs them equal.
  if (ServerVersion == THIS_GAME_VERSION && collectedVersion < ServerVersion) Upate_CollectedVersion();
}

void Self::ReadReply(const std::string& reply) {
  for (std::string& token : RewardServer::Tokens(reply, ReplyTokens)) {
    // The counter is a member that is not reset here, so this bound keeps the index inside the
    // table. A reply with too few tokens leaves the remaining fields as they were.
    if (DownloadCounterInt >= ReplyTokens) break;
    const Field& field = kFields[DownloadCounterInt++];
    if (auto* number = std::get_if<int Self::*>(&field)) {
      this->*(*number) = RewardServer::Int(token);
    } else {
      this->*std::get<std::string Self::*>(field) = std::move(token);
    }
  }
}

void Self::PayReward() {
  engine::PreferenceStore& prefs = engine::Stores::Prefs();
  // The mark in the preferences limits the payment to one per version. If the server still asks
  // for it, only the report is sent again, which covers an earlier report that did not arrive.
  if (prefs.GetInt(PaidKey(ServerVersion)) == ServerVersion) {
    engine::Log::Info("Reward server: version {0}'s reward was paid already", ServerVersion);
    RewardServer::Post(android_id, ServerVersion);
    return;
  }
  // The sum is formed in 64 bits and then capped, so a balance close to the largest int stops
  // there instead of overflowing.
  const long long gold = static_cast<long long>(prefs.GetInt("Gold")) + RewardGold;
  prefs.SetInt("Gold", static_cast<int>(std::min<long long>(gold, std::numeric_limits<int>::max())));
  // The mark is set before the single Save below, so it goes to the store together with the new
  // balance.
  prefs.SetInt(PaidKey(ServerVersion), ServerVersion);
  prefs.SetInt("_ChangedData", 1);
  prefs.Save();
  paidVersion = ServerVersion;
  engine::Log::Info("Reward server: {0} Gold for installing version {1}", RewardGold, ServerVersion);
  // The report goes out before the reload takes this component away.
  RewardServer::Post(android_id, ServerVersion);
  engine::SceneManager::LoadSceneAsync(engine::SceneManager::ActiveSceneName());
}

void Self::PromotionCheck() {
  const int v = ServerVersion;
  docPath = Movie_Picutre_Downloader::LocalPath(DL_FileName);
  std::error_code ec;
  // The offer button depends on the file alone; the version's mark is first looked at further
  // down. PictureDisplay later reads the same path, so it must be set by then.
  if (fs::is_regular_file(docPath, ec)) {
    if (engine::GameObject* offer = SpecialOfferBtn.Get()) offer->SetActive(true);
  }
  engine::PreferenceStore& prefs = engine::Stores::Prefs();
  // A picture promotion's media are marked by its picture's download, a video's by the video's.
  const std::string presentKey =
      IsVideoPromotion() ? Movie_Picutre_Downloader::VideoKey(v) : Movie_Picutre_Downloader::PictureKey(v);
  if (prefs.GetInt(presentKey) == v) {
    const int checks = prefs.GetInt(ShowCounterKey);
    if (PromotionDue(checks, StartRewardShowUp, RewardRepeat_Intervall)) {
      const int shown = prefs.GetInt(VersionShowCounterKey(v));
      // With a limit of 3 and 2 showings so far, 3 <= 3 allows one more and stores 3; the next due
      // check compares 4 and shows nothing. A limit of 0 shows nothing at all.
      if (shown + 1 <= HowOftenToShowInGeneral) {
        prefs.SetInt(VersionShowCounterKey(v), shown + 1);
        if (IsVideoPromotion()) {
          VideoDisplay();
        } else {
          PictureDisplay();
          if (engine::GameObject* panel = RewardPannelGO.Get()) panel->SetActive(true);
        }
      }
    }
    // Counts each check that finds the media present, whether or not it was due, so PromotionDue
    // sees successive numbers. Checks that only start a download return without counting.
    prefs.SetInt(ShowCounterKey, checks + 1);
    prefs.Save();
    return;
  }
  // The downloader's object survives scene changes, so finding it by name means a download was
  // already started in this run and must not be started twice.
  if (engine::GameObject::Find(DownloaderName) != nullptr) return;
  Movie_Picutre_Downloader* downloader = NewDownloader(DownloaderName);
  if (downloader == nullptr) return;
  // A video promotion starts two downloads, each marked under its own key, but only the video's
  // mark decides when it can be shown.
  if (IsVideoPromotion()) {
    downloader->Start_Download_WithDelay_Video(VideoLink, v);
    downloader->Start_Download_WithDelay_Picture(PictureLink, v);
  } else {
    downloader->Start_Download_WithDelay_Picture(VideoLink, v);
  }
}

void Self::VideoDisplay() {
  const std::string video = Movie_Picutre_Downloader::LocalPath(Movie_Picutre_Downloader::VideoFile);
  std::error_code ec;
  // The preference can outlive the file, for example after the file was deleted, so the disk is
  // checked too. In that case the media are requested again and nothing is shown this time.
  if (!fs::is_regular_file(video, ec)) {
    FetchAgain();
    return;
  }
  if (engine::GameObject* player = VideoPlayerGO.Get()) {
    // The path is handed over before the object is activated, so the player already has its source
    // when it becomes active.
    if (auto* videoPlayer = player->GetComponent<engine::VideoPlayer>()) videoPlayer->SetUrl(video);
    player->SetActive(true);
  }
  if (engine::GameObject* image = RewardImage.Get()) image->SetActive(false);
  if (engine::GameObject* border = VideoBorderGO.Get()) border->SetActive(true);
  if (engine::GameObject* panel = RewardPannelGO.Get()) panel->SetActive(true);
  if (engine::AudioListener* listener = AudioSource.Get()) listener->SetEnabled(false);
}

// Relies on PromotionCheck having set the path beforehand. The panel is not opened here, unlike in
// VideoDisplay; the caller does that.
void Self::PictureDisplay() {
  std::error_code ec;
  if (!fs::is_regular_file(docPath, ec)) {
    FetchAgain();
    return;
  }
  std::vector<std::uint8_t> bytes;
  {
    // The inner scope closes the file as soon as its bytes are in memory, before decoding starts.
    std::ifstream in(docPath, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  if (!texture->LoadImage(bytes)) {
    engine::Log::Warning("Promotion: {0} is not a picture", DL_FileName);
    return;
  }
  engine::GameObject* image = RewardImage.Get();
  if (image == nullptr) return;
  if (auto* shown = image->GetComponent<engine::Image>()) shown->SetSprite(engine::Sprite::Create(texture));
  image->SetActive(true);
}

void Self::FetchAgain() {
  if (Movie_Picutre_Downloader* downloader = NewDownloader({})) {
    downloader->Start_Download_WithDelay_Video(VideoLink, ServerVersion);
    downloader->Start_Download_WithDelay_Picture(VideoLink, ServerVersion);
  }
}

// Callers must expect null, which is returned without a template or when the copy lacks the
// component. An empty name leaves the copy with the one it got when it was created. The copy is
// active before it is returned, so downloads are started on an active object.
Movie_Picutre_Downloader* Self::NewDownloader(const std::string& name) {
  const engine::GameObject* original = DL_BackgroundGO.Get();
  if (original == nullptr) {
    engine::Log::Error("Promotion: no downloader template");
    return nullptr;
  }
  engine::GameObject* copy = engine::Object::Instantiate(original);
  if (!name.empty()) copy->SetName(name);
  copy->SetActive(true);
  return copy->GetComponent<Movie_Picutre_Downloader>();
}

void Self::HideRewardPanel() {
  if (engine::GameObject* panel = RewardPannelGO.Get()) panel->SetActive(false);
  // The video display silenced the game; hiding the panel gives its sound back.
  if (engine::AudioListener* listener = AudioSource.Get()) listener->SetEnabled(true);
}

void Self::DownloadNewGameBtnKelvra() {
  engine::Services::Urls().OpenStorePage(OtherGameStoreId);
}

void Self::DownloadNewGameBtnOrvik() {
  engine::Services::Urls().OpenStorePage(ThisGameStoreId);
}

void Self::Upate_CollectedVersion() {
  RewardServer::Post(android_id, THIS_GAME_VERSION);
}

}  // namespace game
