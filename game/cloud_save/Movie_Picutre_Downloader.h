#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class HttpRequest;
}

namespace game {

// Fetches a promotion's video ("Video.mp4") and picture ("Reward.png") into the persistent data
// folder; its object is kept across scenes. A file is written whole or not at all, and the
// preference marking it present ("Video_Created_With_ServerVersion" / "Picture_Created_With_
// ServerVersion" + version) only after it.
class Movie_Picutre_Downloader : public engine::Component {
 public:
  static constexpr const char* VideoFile = "Video.mp4";
  static constexpr const char* PictureFile = "Reward.png";
  static constexpr std::uint64_t MaxVideoBytes = 128ull * 1024 * 1024;
  static constexpr std::uint64_t MaxPictureBytes = 8ull * 1024 * 1024;

  static std::string VideoKey(int version) { return "Video_Created_With_ServerVersion" + std::to_string(version); }
  static std::string PictureKey(int version) { return "Picture_Created_With_ServerVersion" + std::to_string(version); }
  // Path of `file` in the persistent data folder.
  static std::string LocalPath(const std::string& file);
  // Links come from the reward server's reply: only web addresses are fetched.
  static bool IsWebLink(const std::string& link);

  void Start() override;
  engine::Routine DownloadVideoNOW(std::string link, int version);
  engine::Routine DownloadPicture(std::string link, int version);
  void Start_Download_WithDelay_Video(const std::string& link, int version);
  void Start_Download_WithDelay_Picture(const std::string& link, int version);

 private:
  // The download of `link` within the bound; none for a link that is not a web address.
  static std::shared_ptr<engine::HttpRequest> Request(const std::string& link, std::uint64_t maxBytes);
  // Writes a complete reply to `file`, then marks it present under `key`; false (logged) otherwise.
  static bool Keep(const engine::HttpRequest& request, const std::string& file, const std::string& key, int version);
};

}  // namespace game
