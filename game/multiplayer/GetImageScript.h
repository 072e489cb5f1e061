#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Texture2D;
}  // namespace engine

namespace game {

// Shows a picture downloaded from an address (a player's avatar) in the image of its own
// object. A failed download leaves the image as it was.
class GetImageScript : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  // Starts the download; an empty address, one that is not http or https, or an object
  // without an image does nothing.
  void GetImage(const std::string& AvatarUrl);
  engine::Routine Download(std::string AvatarUrl);

  engine::Ref<engine::Image> ThisImage;
  std::shared_ptr<engine::Texture2D> MyAvatar;
};

}  // namespace game
