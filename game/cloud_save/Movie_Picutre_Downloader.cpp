/*
 * Fetches promotion media over HTTP and stores them under fixed names in the persistent data
 * folder. Each public starter launches a routine that asks Request for a size-limited download,
 * suspends until it ends and passes the reply to Keep. Keep checks the reply, writes the file and
 * then records the version in the preferences. The video and picture routines run independently
 * and share only the folder and the preference store.
 */
#include "game/cloud_save/Movie_Picutre_Downloader.h"

#include "engine/core/AppSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/net/CompleteReply.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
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

// Null means nothing was started; both routines test for it before they await the request.
std::shared_ptr<engine::HttpRequest> Movie_Picutre_Downloader::Request(const std::string& link,
                                                                       std::uint64_t maxBytes) {
  if (!IsWebLink(link)) {
    engine::Log::Warning("Promotion: not fetching \"{0}\" (not a web address)", link);
    return nullptr;
  }
  engine::HttpRequestOptions options;
  options.maxResponseBytes = maxBytes;
  return engine::Network::Http().GetBytes(link, options);
}

bool Movie_Picutre_Downloader::Keep(const engine::HttpRequest& request, const std::string& file, const std::string& key,
                                    int version) {
  if (!engine::CompleteReply::Check(request)) {
    // A request without an error text of its own is reported by its status, for example "status
    // 404".
    engine::Log::Warning(
        "Promotion: {0} failed: {1}", request.Url(),
        request.Error().empty() ? "status " + std::to_string(request.ResponseCode()) : request.Error());
    return false;
  }
  std::string error;
  // Returning here leaves the version unmarked, so a later promotion check does not take the media
  // as present.
  if (!engine::WholeFile::Write(LocalPath(file), request.Bytes(), error)) {
    engine::Log::Error("Promotion: could not write {0}: {1}", file, error);
    return false;
  }
  if (!engine::Stores::IsOpen()) return false;
  // The stored value is the version itself because the promotion check compares the two: version 7
  // stores 7 under the key ending in 7.
  engine::Stores::Prefs().SetInt(key, version);
  engine::Stores::Prefs().Save();
  return true;
}

// The link is taken by value so that the routine owns its copy, whatever happens to the caller's
// string while it is suspended.
engine::Routine Movie_Picutre_Downloader::DownloadVideoNOW(std::string link, int version) {
  std::shared_ptr<engine::HttpRequest> request = Request(link, MaxVideoBytes);
  if (!request) co_return;
  co_await request;
  Keep(*request, VideoFile, VideoKey(version), version);
}

engine::Routine Movie_Picutre_Downloader::DownloadPicture(std::string link, int version) {
  std::shared_ptr<engine::HttpRequest> request = Request(link, MaxPictureBytes);
  if (!request) co_return;
  co_await request;
  Keep(*request, PictureFile, PictureKey(version), version);
}

void Movie_Picutre_Downloader::Start_Download_WithDelay_Video(const std::string& link, int version) {
  StartRoutine(DownloadVideoNOW(link, version));
}

void Movie_Picutre_Downloader::Start_Download_WithDelay_Picture(const std::string& link, int version) {
  StartRoutine(DownloadPicture(link, version));
}

}  // namespace game
