#pragma once

#include <memory>

#include "engine/render/Texture2D.h"

namespace engine {

class HttpRequest;

// Image downloads as textures: installs the PNG/JPEG decoder the network module uses for
// image requests, and reads a finished request's texture.
class NetworkImages {
 public:
  static void Install();
  // The decoded texture of a finished image request; null when it was not an image.
  static std::shared_ptr<Texture2D> TextureOf(const HttpRequest& request);
};

}  // namespace engine
