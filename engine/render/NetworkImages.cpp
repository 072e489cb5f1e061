/*
 * Connects the network module to textures through std::any: the installed decoder wraps a texture,
 * and TextureOf unwraps it by naming the same type.
 */
#include "engine/render/NetworkImages.h"

#include <any>

#include "engine/net/HttpRequest.h"
#include "engine/net/Network.h"

namespace engine {

void NetworkImages::Install() {
  Network::SetImageDecoder([](const std::vector<std::uint8_t>& bytes) -> std::any {
    std::shared_ptr<Texture2D> texture = Texture2D::FromImage(bytes);
    if (!texture) {
      // An empty std::any marks a failed decode, so no null texture is ever stored.
      return std::any();
    }
    return texture;
  });
}

std::shared_ptr<Texture2D> NetworkImages::TextureOf(const HttpRequest& request) {
  // The pointer form of any_cast yields null on an empty or differently typed value instead of
  // throwing.
  const auto* texture = std::any_cast<std::shared_ptr<Texture2D>>(&request.DecodedImage());
  return texture != nullptr ? *texture : nullptr;
}

}  // namespace engine
