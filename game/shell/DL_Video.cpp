/*
 * Chooses at start between playing the cached intro and downloading it first, using routines
 * started by name. Both paths end in withoutVideo, which hands over to the components that were
 * waiting on the same object. A failed download, a missing host or a failed save therefore delays
 * the intro scene but does not stop it.
 */
#include "game/shell/DL_Video.h"

#include <filesystem>

#include "engine/audio/FullScreenMovie.h"
#include "engine/core/AppSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/net/CompleteReply.h"
#include "engine/net/Network.h"
#include "game/cloud_save/ZipTest.h"
#include "game/common/Transcript.h"
#include "game/shell/CheckDataPath.h"
#include "game/shell/PlayMovie.h"

namespace fs = std::filesystem;

namespace game {

void DL_Video::RegisterMethods(engine::MethodTable& table) {
  table.Add("PlayMovie", &DL_Video::PlayMovie);
  table.Add("Start2", &DL_Video::Start2);
  table.Add("withoutVideo", &DL_Video::withoutVideo);
}

std::string DL_Video::CachedIntroPath() {
  return (fs::path(engine::AppSettings::Current().persistentDataPath) / CachedIntro).string();
}

// An empty result means no host is configured, and Start2 then skips the download. The slash is
// added only when missing, so a host with or without it gives the same address.
std::string DL_Video::DownloadUrl() {
  std::string host = engine::Network::Settings().contentHostUrl;
  if (host.empty()) return {};
  if (host.back() != '/') host.push_back('/');
  return host + DownloadPath;
}

bool DL_Video::CompleteReply(const engine::HttpRequest& request) {
  return engine::CompleteReply::Check(request);
}

void DL_Video::Start() {
  // With an error code the check does not throw; a failed lookup counts as no cached intro and
  // leads to the download.
  std::error_code ec;
  if (fs::exists(CachedIntroPath(), ec)) {
    engine::Log::Info("{0}", CachedIntroPath());
    StartRoutine("PlayMovie");
  } else {
    engine::Log::Info("Start2");
    StartRoutine("Start2");
  }
}

engine::Routine DL_Video::PlayMovie() {
  Transcript::Current().Add("Intro: the saved intro plays (a touch does not end it)");
  auto playback =
      engine::FullScreenMovie::Play(CachedIntroPath(), engine::Color::Black(), engine::MovieControlMode::Hidden);
  // The routine is held here until playback ends, so the follow-up components are not enabled
  // while the video runs.
  co_await playback;
  co_await engine::WaitForSeconds(0.05f);
  withoutVideo();
}

engine::Routine DL_Video::Start2() {
  const std::string url = DownloadUrl();
  if (!url.empty()) {
    www = engine::Network::Http().GetBytes(url, engine::HttpRequestOptions::Timeout(DownloadTimeoutSeconds));
    co_await www;
    if (CompleteReply(*www)) {
      // Written beside the cache and renamed into place, so a broken write is never kept.
      CheckDataPath::SaveData(CachedIntro, www->Bytes());
      std::error_code ec;
      // The file on disk decides, not the result of the save: playback needs it at exactly this
      // path.
      if (fs::exists(CachedIntroPath(), ec)) {
        StartRoutine("PlayMovie");
        // Tells the end of this routine that playback has been started; without it the check below
        // would find the saved file and start the video a second time.
        Once = true;
      } else {
        withoutVideo();
      }
    } else {
      engine::Log::Warning("Intro download failed: {0} {1}", www->ResponseCode(), www->Error());
      Transcript::Current().Add("Intro: the intro download failed (" +
                                (www->Error().empty() ? std::string("no complete answer") : www->Error()) + ")");
    }
  }
  // Reached on every path, including a missing host and a failed download.
  co_await engine::WaitForSeconds(0.05f);
  if (Once) co_return;
  std::error_code ec;
  if (fs::exists(CachedIntroPath(), ec)) {
    StartRoutine("PlayMovie");
  } else {
    withoutVideo();
  }
}

void DL_Video::withoutVideo() {
  // Inside this class the plain name PlayMovie means the routine, so the component type needs its
  // namespace.
  if (auto* player = GetComponent<game::PlayMovie>()) player->SetEnabled(true);
  if (auto* downloader = GetComponent<ZipTest>()) downloader->SetEnabled(true);
}

}  // namespace game
