#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Renderer;
class Sprite;
}  // namespace engine

namespace game {

// Developer aid: shows a test picture, downloaded onto the main texture of `Test`'s material
// or taken from the content onto `TestImage`. Only web addresses are fetched, a reply larger
// than MaxPictureBytes is refused, and a picture is shown only from a whole reply that decodes;
// anything else leaves the renderer as it was.
class DownloadTextures : public engine::Component {
 public:
  static constexpr std::uint64_t MaxPictureBytes = 8ull * 1024 * 1024;

  // Downloads `MY_URL` onto `Test` (nothing when it is empty).
  void Start() override;
  // External: "<name>.jpg" from the test server's upload folder (`uploadFolderUrl`); the name
  // must be a plain file name. Internal: the content sprite at that path onto `TestImage`, none
  // when it is missing.
  void setPicture(const std::string& picturePathAndName, bool isExternal);
  // The picture download of one address.
  engine::Routine DownloadPicture(std::string url);
  // The address setPicture fetches for an external name; empty when the name is not a plain
  // file name or the folder is not a web address.
  static std::string UploadAddress(const std::string& folder, const std::string& name);

  std::string MY_URL;
  // The test server's upload folder, ending in "/"; a setting of the scene.
  std::string uploadFolderUrl;
  engine::Ref<engine::Image> TestImage;
  std::shared_ptr<engine::Sprite> mySprite;
  engine::Ref<engine::Renderer> Test;
};

}  // namespace game
