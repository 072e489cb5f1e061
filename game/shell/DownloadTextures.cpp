/*
 * Puts a test picture on screen from one of two sources. The external path builds an address,
 * downloads the bytes, decodes them into a fresh texture and only then touches the material; the
 * internal path sets a content sprite directly. Each check along the download ends the routine
 * early, so the old picture stays until the new one is complete.
 */
#include "game/shell/DownloadTextures.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/net/CompleteReply.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpForm.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
#include "engine/net/UrlOrigin.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/common/GameContent.h"
#include "game/sync/ServerCall.h"
#include "game/sync/ServerReply.h"

namespace game {

namespace {

// The download client would also read local files: only absolute web addresses are fetched.
bool IsWebAddress(const std::string& url) {
  // An address that does not parse, has no host or uses another scheme is refused.
  const std::optional<engine::UrlOrigin> origin = engine::UrlOrigin::Of(url);
  return origin && !origin->host.empty() && (origin->scheme == "http" || origin->scheme == "https");
}

}  // namespace

void DownloadTextures::Start() {
  if (!MY_URL.empty()) StartRoutine(DownloadPicture(MY_URL));
}

// The name is escaped after the plain-name check, so a space in it still yields a valid address.
// The folder check comes first and also rules out an empty string, which the call to back() relies
// on.
std::string DownloadTextures::UploadAddress(const std::string& folder, const std::string& name) {
  if (!IsWebAddress(folder) || !ServerReply::IsPlainName(name)) return "";
  std::string url = folder;
  if (url.back() != '/') url += '/';
  return url + engine::HttpForm::EscapeComponent(name);
}

void DownloadTextures::setPicture(const std::string& picturePathAndName, bool isExternal) {
  if (isExternal) {
    // The extension is added before the check, so the whole file name is tested and not just the
    // caller's part.
    const std::string name = picturePathAndName + ".jpg";
    engine::Log::Info("Loading from outside");
    const std::string url = UploadAddress(uploadFolderUrl, name);
    if (url.empty()) {
      engine::Log::Warning("Test picture: \"{0}\" is no plain file name in a web folder; nothing is downloaded", name);
      return;
    }
    StartRoutine(DownloadPicture(url));
    return;
  }
  engine::Log::Info("Loading from inside");
  if (engine::Image* image = TestImage.Get()) image->SetSprite(GameContent::LoadSprite(picturePathAndName));
}

// The address is taken by value because the routine outlives the call that starts it; a reference
// to setPicture's local string would dangle after the first wait.
engine::Routine DownloadTextures::DownloadPicture(std::string url) {
  // Checked again here because Start passes MY_URL straight in, without going through
  // UploadAddress.
  if (!IsWebAddress(url)) {
    engine::Log::Warning("Test picture: \"{0}\" is not a web address; nothing is downloaded", url);
    co_return;
  }
  // The engine keeps no compressed formats: the placeholder is a plain 1 x 1 texture.
  auto texture = std::make_shared<engine::Texture2D>(1, 1, engine::TextureFormat::RGB24, false);
  engine::HttpRequestOptions options = engine::HttpRequestOptions::Timeout(ServerCall::TimeoutSeconds);
  // Must be set before the request is made, since the options are handed over with it.
  options.maxResponseBytes = MaxPictureBytes;
  std::shared_ptr<engine::HttpRequest> request = engine::Network::Http().GetBytes(url, options);
  co_await request;
  if (!engine::CompleteReply::Check(*request)) {
    engine::Log::Warning(
        "Test picture: {0} failed: {1}", url,
        request->Error().empty() ? "status " + std::to_string(request->ResponseCode()) : request->Error());
    co_return;
  }
  // Bytes that do not decode end the routine before the material is touched.
  if (!texture->LoadImage(request->Bytes())) co_return;
  // Looked up after the download, since the renderer may have gone while the routine waited.
  engine::Renderer* renderer = Test.Get();
  if (renderer == nullptr) co_return;
  if (std::shared_ptr<engine::Material> material = renderer->GetMaterial()) material->SetMainTexture(texture);
}

}  // namespace game
