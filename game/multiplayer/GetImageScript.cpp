/*
 * Downloads a picture in a routine and puts it on the image beside this component. GetImage checks
 * the address and finds the image before anything is requested; Download changes the image only
 * once a texture has been read from the reply.
 */
#include "game/multiplayer/GetImageScript.h"

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"
#include "engine/render/NetworkImages.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/sync/ServerCall.h"

namespace game {

void GetImageScript::RegisterMethods(engine::MethodTable& table) {
  table.Add("GetImage", &GetImageScript::GetImage);
}

void GetImageScript::GetImage(const std::string& AvatarUrl) {
  if (AvatarUrl.empty()) return;
  // Only web addresses: the download client would also read local files.
  if (!AvatarUrl.starts_with("https://") && !AvatarUrl.starts_with("http://")) {
    engine::Log::Warning("Avatar address is not a web address; nothing is downloaded");
    return;
  }
  ThisImage = GetComponent<engine::Image>();
  if (!ThisImage) return;
  StartRoutine(Download(AvatarUrl));
}

// Takes the address by value, because the routine goes on after the caller's string may be gone.
engine::Routine GetImageScript::Download(std::string AvatarUrl) {
  auto request =
      engine::Network::Http().GetImage(AvatarUrl, engine::HttpRequestOptions::Timeout(ServerCall::TimeoutSeconds));
  co_await request;
  // The image is tested again because it may have gone during the wait.
  if (!request->Succeeded() || !ThisImage) co_return;
  std::shared_ptr<engine::Texture2D> texture = engine::NetworkImages::TextureOf(*request);
  if (!texture) co_return;
  MyAvatar = texture;
  ThisImage->SetSprite(engine::Sprite::Create(MyAvatar));
  ThisImage->GetGameObject().SetActive(true);
  // White leaves the picture's own colours untinted.
  ThisImage->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
}

}  // namespace game
