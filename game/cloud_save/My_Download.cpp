/*
 * Downloads numbered images one at a time by having each fetch start the next. Start measures the
 * bar and launches the first Fetch, which takes its folder and number from two shared counters. A
 * stored image advances the number, a failed request advances the folder, and the following Fetch
 * reads the new values. The chain ends after the last folder, or early when an image cannot be
 * stored locally. The folder list and the count list are matched by index.
 */
#include "game/cloud_save/My_Download.h"

#include <filesystem>

#include "engine/core/AppSettings.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/net/CompleteReply.h"
#include "engine/net/Network.h"
#include "engine/stores/WholeFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace fs = std::filesystem;

namespace game {

void My_Download::RegisterMethods(engine::MethodTable& table) {
  table.Add("StartDownload", &My_Download::StartDownload);
}

std::string My_Download::ImageUrl(const std::string& subFolder, int number) const {
  std::string host = engine::Network::Settings().contentHostUrl;
  // Fetch treats an empty address as a failed request, so without a host it passes over the
  // folders one by one until the list ends.
  if (host.empty()) return {};
  // The slash is added only where the host lacks one, so project P, folder A and number 3 end in
  // "/P/A/Seq3.jpg" either way.
  if (host.back() != '/') host.push_back('/');
  return host + ProjectFolderString + "/" + subFolder + "/Seq" + std::to_string(number) + ".jpg";
}

std::string My_Download::LocalPath(const std::string& subFolder, int number) {
  return engine::AppSettings::Current().persistentDataPath + "/" + subFolder + "/Seq" + std::to_string(number) + ".jpg";
}

// The name becomes part of a local path, where a separator or ".." could lead outside the
// persistent data folder. Reading the bytes as unsigned lets UTF-8 letters pass; as negative
// values they would fall below 0x20.
bool My_Download::PlainFolderName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char c : name) {
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

void My_Download::Start() {
  if (auto* bar = ProgressDownloadBar.Get()) {
    // The full width has to be read before the bar is set to 0 below, since the step per image is
    // derived from it.
    rt = bar->GetRectTransform()->GetRect();
    StartRectSizeX = rt.width;
  }
  // SetInterval indexes the count list without a check, so an empty list has to stop here.
  if (SubfolderFileCount.empty()) {
    engine::Log::Error("My_Download: no image counts set; nothing is fetched");
    return;
  }
  SetInterval(0);
  SetBarWidth(0.0f);
  StartDownload();
}

void My_Download::StartDownload() {
  StartRoutine(Fetch());
}

engine::Routine My_Download::Fetch() {
  if (FolderCounter < 0 || static_cast<std::size_t>(FolderCounter) >= SubFolderOnServer.size()) co_return;
  // This fetch files its image under the folder and number it asked for, whatever another
  // chain does to the counters meanwhile.
  const std::string folder = SubFolderOnServer[static_cast<std::size_t>(FolderCounter)];
  const int number = DownloadingInt;
  // Starting as true makes a refused folder name or an empty address move on to the next folder,
  // just like a failed request.
  bool failed = true;
  if (!PlainFolderName(folder)) {
    engine::Log::Warning("My_Download: skipping the sub-folder \"{0}\" (not a plain folder name)", folder);
  } else if (GeneratedURL = ImageUrl(folder, number); !GeneratedURL.empty()) {
    engine::Log::Info("DL: {0}", GeneratedURL);
    engine::HttpRequestOptions options;
    options.maxResponseBytes = MaxImageBytes;
    auto request = engine::Network::Http().GetBytes(GeneratedURL, options);
    co_await request;
    // A failed request is also how a sequence normally ends: with Seq0 to Seq4 on the host, the
    // request for Seq5 fails and the next folder begins.
    failed = !engine::CompleteReply::Check(*request);
    if (!failed) {
      const std::string path = LocalPath(folder, number);
      std::error_code ec;
      std::string error;
      // The folder is not created here, and its absence ends the whole chain, because this return
      // skips the step to the next folder. Passing an error code keeps the test from throwing.
      if (!fs::is_directory(fs::path(path).parent_path(), ec)) {
        engine::Log::Error("My_Download: no local folder for {0}", path);
        co_return;
      }
      if (!engine::WholeFile::Write(path, request->Bytes(), error)) {
        engine::Log::Error("My_Download: could not write {0}: {1}", path, error);
        co_return;
      }
      SetBarWidth(intervalldownloadbar * static_cast<float>(number));
      engine::Log::Info("{0}", path);
      // The number must rise before the next fetch starts, since that fetch copies it at its
      // beginning.
      DownloadingInt += 1;
      StartDownload();
    }
  }
  if (failed) {
    engine::Log::Info("Next Folder");
    NextFolder();
  }
  if (static_cast<std::size_t>(FolderCounter) >= SubFolderOnServer.size()) {
    // Reached once the folder counter has passed the last entry; no further fetch is started.
    if (auto* text = ProgressText.Get()) text->SetText("DONE");
  } else if (failed && DownloadingInt == 0) {
    StartDownload();
  }
}

void My_Download::NextFolder() {
  DownloadingInt = 0;
  FolderCounter += 1;
  // A folder without an entry in the count list keeps the previous folder's step width.
  if (static_cast<std::size_t>(FolderCounter) < SubfolderFileCount.size()) {
    SetInterval(static_cast<std::size_t>(FolderCounter));
  }
}

void My_Download::SetInterval(std::size_t index) {
  const int count = SubfolderFileCount[index];
  // A bar 300 wide with a count of 10 gives a step of 30, so storing Seq3 sets the width to 90.
  intervalldownloadbar = count > 0 ? StartRectSizeX / static_cast<float>(count) : 0.0f;
}

void My_Download::SetBarWidth(float width) {
  if (auto* bar = ProgressDownloadBar.Get()) {
    bar->GetRectTransform()->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, width);
    rt = bar->GetRectTransform()->GetRect();
  }
}

}  // namespace game
