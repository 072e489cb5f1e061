/*
 * Downloads the content archive into the persistent data folder, unpacks it there and then tells
 * its game object to go on to the next scene. Start either finds the done flag and hides the
 * panel, or launches the download coroutine, which hands over to Unpack, while Update animates the
 * bar. Only a successful unpacking sets the flag, so a failed attempt is repeated at the next
 * start.
 */
#include "game/cloud_save/ZipTest.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/AppSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/net/CompleteReply.h"
#include "engine/net/Network.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/stores/WholeFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace fs = std::filesystem;

namespace game {

namespace {

// Entry names come from the archive: control characters and quotes reach the log escaped.
std::string Escaped(const std::string& name) {
  std::string out;
  for (unsigned char c : name) {
    // A newline becomes the four characters \x0A, so an entry name cannot break a log line.
    // Backslashes are escaped too, which keeps a real one distinct from an escape.
    if (c < 0x20 || c == 0x7F || c == '"' || c == '\\') {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02X", c);
      out += code;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

}  // namespace

std::string ZipTest::DownloadUrl() {
  std::string host = engine::Network::Settings().contentHostUrl;
  if (host.empty()) return {};
  if (host.back() != '/') host.push_back('/');
  return host + ArchiveName;
}

std::string ZipTest::ArchivePath() {
  return engine::AppSettings::Current().persistentDataPath + "/" + ArchiveName;
}

engine::ZipLimits ZipTest::Limits() {
  engine::ZipLimits limits;
  limits.reservedNames.push_back(ArchiveName);
  // The temporary name used while the archive is written is reserved along with the final one.
  limits.reservedNames.push_back(engine::WholeFile::TempNameFor(ArchiveName));
  return limits;
}

void ZipTest::Start() {
  if (engine::Stores::Prefs().GetInt(DoneKey) != 0) {
    StopBarBool = true;
    if (auto* panel = DownloadPanelGO.Get()) panel->SetActive(false);
    return;
  }
  if (auto* bar = ProgressDownloadBar.Get()) rt = bar->GetRectTransform()->GetRect();
  // The full width has to be read before the bar is set to zero, because later cycles grow towards
  // it.
  StartRectSizeX = BarWidth();
  intervalldownloadbar = StartRectSizeX;
  SetBarWidth(0.0f);
  StartRoutine(DownloadRoutine());
  // The first cycle lasts about 0.25 s, and 4 x 0.25 = 1 brings the bar to its full width.
  TimeM = 4.0f;
}

void ZipTest::Update() {
  if (StopBarBool) return;
  TimerF += engine::Time::DeltaTime();
  SetBarWidth(TimeM * TimerF * intervalldownloadbar);
  if (TimerF > RandomTimeF + 0.25f) {
    RandomTimeF = CycleSeconds(engine::Random::Range(250, 1750));
    // TimerF still holds the length of the cycle that just ended. After 0.25 s, a draw of 1200
    // adds 1 s, so the factor is 1 / 1.25 = 0.8 and the bar is full after 1.25 s.
    TimeM = 1.0f / (TimerF + RandomTimeF);
    // The last frame of a cycle can overshoot the full width.
    if (BarWidth() > StartRectSizeX) SetBarWidth(StartRectSizeX);
    TimerF = 0.0f;
  }
}

engine::Routine ZipTest::DownloadRoutine() {
  const std::string url = DownloadUrl();
  if (url.empty()) co_return;  // no host: a failed download
  engine::HttpRequestOptions options;
  options.maxResponseBytes = MaxArchiveBytes;
  www = engine::Network::Http().GetBytes(url, options);
  co_await www;
  SetBarWidth(StartRectSizeX);
  if (!engine::CompleteReply::Check(*www)) {
    engine::Log::Warning("Content download failed: {0} {1}", www->ResponseCode(), www->Error());
    co_return;
  }
  std::error_code ec;
  fs::create_directories(engine::AppSettings::Current().persistentDataPath, ec);
  std::string error;
  if (!engine::WholeFile::Write(ArchivePath(), www->Bytes(), error)) {
    engine::Log::Error("Could not write {0}: {1}", ArchivePath(), error);
    co_return;
  }
  Unpack();
}

void ZipTest::Unpack() {
  const engine::ZipExtractReport report =
      engine::ZipExtractor::Extract(ArchivePath(), engine::AppSettings::Current().persistentDataPath, Limits(),
                                    [this](const engine::ZipEntryInfo& entry) {
                                      ++SyncCounter;
                                      engine::Log::Info("{0}", Escaped(entry.name));
                                    });
  // Refused entries are counted and logged but do not stop the unpacking here; only `report.ok`
  // decides.
  RefusedCount = static_cast<int>(report.refused.size());
  for (const engine::ZipRefusedEntry& refused : report.refused) {
    engine::Log::Warning("Content entry refused: \"{0}\" ({1})", Escaped(refused.name),
                         engine::ZipEntryCheck::Describe(refused.reason));
  }
  if (!report.ok) {
    // The archive stays and the flag stays 0: the next start downloads again.
    engine::Log::Error("Content archive not unpacked: {0}", report.error);
    return;
  }
  SetBarWidth(StartRectSizeX);
  StopBarBool = true;
  if (auto* text = ProgressText.Get()) text->SetText("DONE");
  engine::Stores::Prefs().SetInt(DoneKey, 1);
  // The flag is saved before the archive is removed, so an interruption in between leaves a spare
  // file and not a second download.
  engine::Stores::Prefs().Save();
  std::error_code ec;
  fs::remove(ArchivePath(), ec);
  GetGameObject().SendMessage("StartNextScene");
}

void ZipTest::SetBarWidth(float width) {
  if (auto* bar = ProgressDownloadBar.Get()) {
    bar->GetRectTransform()->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, width);
    rt = bar->GetRectTransform()->GetRect();
  }
}

float ZipTest::BarWidth() const {
  auto* bar = ProgressDownloadBar.Get();
  return bar ? bar->GetRectTransform()->GetRect().width : 0.0f;
}

}  // namespace game
