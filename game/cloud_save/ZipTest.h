#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/ZipExtractor.h"
#include "engine/render/Rect.h"

namespace engine {
class GameObject;
class HttpRequest;
class Image;
class Text;
}  // namespace engine

namespace game {

// The content downloader on the intro scene's object: fetches and unpacks the content archive
// once ("DownloadContent2"). Disabled in the scene; the intro enables it. While it works the
// download panel's bar grows again and again on a timer; it measures nothing.
class ZipTest : public engine::Component {
 public:
  static constexpr const char* ArchiveName = "DravoFiles.zip";
  static constexpr const char* DoneKey = "DownloadContent2";
  static constexpr std::uint64_t MaxArchiveBytes = 128ull * 1024 * 1024;

  // The archive's address: the content host with "DravoFiles.zip"; empty without a host.
  static std::string DownloadUrl();
  // The archive's path while it is unpacked.
  static std::string ArchivePath();
  // The extraction limits: the defaults, with the archive's own name reserved too.
  static engine::ZipLimits Limits();
  // Length beyond 0.25 s of an animation cycle for a draw from [250, 1750): 0 or 1 s.
  static float CycleSeconds(int draw) { return static_cast<float>(draw / 1000); }

  void Start() override;
  void Update() override;
  engine::Routine DownloadRoutine();
  // Unpacks the archive on disk; "DONE", the flag and the archive's removal only when every
  // entry was either written or refused.
  void Unpack();

  engine::Ref<engine::GameObject> DownloadPanelGO;
  std::shared_ptr<engine::HttpRequest> www;
  bool isUnzipped = false;
  engine::Rect rt;
  engine::Ref<engine::Image> ProgressDownloadBar;
  engine::Ref<engine::Text> ProgressText;
  float StartRectSizeX = 0.0f;
  float intervalldownloadbar = 0.0f;
  float TimerF = 0.0f;
  float RandomTimeF = 0.0f;
  float TimeM = 0.0f;
  bool StopBarBool = false;
  int SyncCounter = 0;
  // Entries the last unpacking refused.
  int RefusedCount = 0;

 private:
  void SetBarWidth(float width);
  float BarWidth() const;
};

}  // namespace game
