#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/MoviePlayback.h"
#include "engine/core/Color.h"

namespace engine {

// Full-screen movie playback. A relative path is looked up under the folder of files packed
// with the app (SetPackedFolder); an absolute path is used as it is.
class FullScreenMovie {
 public:
  // Starts a movie; a missing or unreadable file is logged and done at once.
  static std::shared_ptr<MoviePlayback> Play(const std::string& path, Color background, MovieControlMode mode);
  static void SetPackedFolder(std::string folder);
  static const std::string& PackedFolder();
  // Every movie started on the running engine, in order.
  static const std::vector<std::shared_ptr<MoviePlayback>>& History();
};

}  // namespace engine
