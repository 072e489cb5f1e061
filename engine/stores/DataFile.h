#pragma once

#include <string>
#include <string_view>

namespace engine {

// Crash-safe whole-file writes for the game's own files in the data folder (a downloaded
// movie, a probe file): the file holds either its old or its new content at any moment.
class DataFile {
 public:
  static bool Write(const std::string& path, std::string_view data, std::string& error);
  // The temporary name a write goes through before it is renamed over `path`.
  static std::string TempPathFor(const std::string& path);
};

}  // namespace engine
