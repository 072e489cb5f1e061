#include "game/cloud_save/Movie_Picutre_Downloader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/net/CompleteReply.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
#include "engine/stores/AppSettings.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/stores/WholeFile.h"

namespace game {

std::string Movie_Picutre_Downloader::LocalPath(const std::string& file) {
  return engine::AppSettings::Current().persistentDataPath + "/" + file;
}

bool Movie_Picutre_Downloader::IsWebLink(const std::string& link) {
  return link.starts_with("http://") || link.starts_with("https://");
}

void Movie_Picutre_Downloader::Start() {
  engine::SceneManager::DontDestroyOnLoad(&GetGameObject());
}

engine::Routine Movie_Picutre_Downloader::Fetch(std::string link, std::string file, std::uint64_t maxBytes,
                                                bool* written) {
  *written = false;
  if (!IsWebLink(link)) {
    engine::Log::Warning("Promotion: not fetching \"{0}\" (not a web address)", link);
    co_return;
  }
  engine::HttpRequestOptions options;
  options.maxResponseBytes = maxBytes;
  std::shared_ptr<engine::HttpRequest> request = engine::Network::Http().GetBytes(link, options);
  co_await request;
  if (!engine::CompleteReply::Check(*request)) {
    engine::Log::Warning(
        "Promotion: {0} failed: {1}", link,
        request->Error().empty() ? "status " + std::to_string(request->ResponseCode()) : request->Error());
    co_return;
  }
  std::string error;
  if (!engine::WholeFile::Write(LocalPath(file), request->Bytes(), error)) {
    engine::Log::Error("Promotion: could not write {0}: {1}", file, error);
    co_return;
  }
  *written = true;
}

engine::Routine Movie_Picutre_Downloader::DownloadVideoNOW(std::string link, int version) {
  bool written = false;
  co_await Fetch(std::move(link), VideoFile, MaxVideoBytes, &written);
  if (!written || !engine::Stores::IsOpen()) co_return;
  engine::Stores::Prefs().SetInt(VideoKey(version), version);
  engine::Stores::Prefs().Save();
}

engine::Routine Movie_Picutre_Downloader::DownloadPicture(std::string link, int version) {
  bool written = false;
  co_await Fetch(std::move(link), PictureFile, MaxPictureBytes, &written);
  if (!written || !engine::Stores::IsOpen()) co_return;
  engine::Stores::Prefs().SetInt(PictureKey(version), version);
  engine::Stores::Prefs().Save();
}

void Movie_Picutre_Downloader::Start_Download_WithDelay_Video(const std::string& link, int version) {
  StartRoutine(DownloadVideoNOW(link, version));
}

void Movie_Picutre_Downloader::Start_Download_WithDelay_Picture(const std::string& link, int version) {
  StartRoutine(DownloadPicture(link, version));
}

}  // namespace game
