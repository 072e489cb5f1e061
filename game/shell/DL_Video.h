#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class HttpRequest;
}

namespace game {

// The intro scene's intro video: plays the intro cached in the persistent data folder
// without letting input end it, or downloads it once from the content host; then enables the
// intro player and the content downloader on the same object.
class DL_Video : public engine::Component {
 public:
  static constexpr const char* CachedIntro = "Movies/Intro.mp4";
  static constexpr const char* DownloadPath = "DravoIntro/Intro.mp4";
  // A host that accepts and never answers must not hold the intro for good.
  static constexpr double DownloadTimeoutSeconds = 15.0;

  static void RegisterMethods(engine::MethodTable& table);

  // The cached intro's full path.
  static std::string CachedIntroPath();
  // The download address: the content host with "/DravoIntro/Intro.mp4"; empty without a host.
  static std::string DownloadUrl();
  // A complete, successful reply: status 200, a body, and as many bytes as announced.
  static bool CompleteReply(const engine::HttpRequest& request);

  void Start() override;
  engine::Routine PlayMovie();
  engine::Routine Start2();
  void withoutVideo();

  std::shared_ptr<engine::HttpRequest> www;
  bool Once = false;
};

}  // namespace game
