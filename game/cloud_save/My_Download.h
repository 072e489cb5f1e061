#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Rect.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// Downloads numbered image sequences ("Seq0.jpg", "Seq1.jpg", ...) from the content host into
// same-named sub-folders of the persistent data folder, one image after the other, until a
// request fails; then the next sub-folder. The bar shows the images of the current sub-folder
// against its expected count.
class My_Download : public engine::Component {
 public:
  static constexpr std::uint64_t MaxImageBytes = 8ull * 1024 * 1024;

  static void RegisterMethods(engine::MethodTable& table);

  // The host address of image `number` of `subFolder`; empty without a content host.
  std::string ImageUrl(const std::string& subFolder, int number) const;
  static std::string LocalPath(const std::string& subFolder, int number);
  // A single relative path segment: no separator, no "." or "..", no control character.
  static bool PlainFolderName(const std::string& name);

  void Start() override;
  // Button handler: fetches the current image, as the automatic chain does.
  void StartDownload();
  engine::Routine Fetch();

  std::string ProjectFolderString;
  std::vector<std::string> SubFolderOnServer;
  std::vector<int> SubfolderFileCount;
  engine::Ref<engine::Image> ProgressDownloadBar;
  engine::Ref<engine::Text> ProgressText;
  float intervalldownloadbar = 0.0f;
  engine::Ref<engine::GameObject> StartSeqBtnGO;
  std::string url;
  std::string GeneratedURL;
  engine::Rect rt;
  float StartRectSizeX = 0.0f;
  std::vector<std::uint8_t> test;
  int DownloadingInt = 0;
  int FolderCounter = 0;

 private:
  // The bar's width per image of sub-folder `index` (0 for a count of 0 or less: the bar stays).
  void SetInterval(std::size_t index);
  void SetBarWidth(float width);
  // Moves on to the next sub-folder.
  void NextFolder();
};

}  // namespace game
