/*
 * Resolves a movie path, reads the length from the file and wraps both in a MoviePlayback for the
 * caller to poll. The packed folder and the history live in one service of the current engine.
 */
#include "engine/audio/FullScreenMovie.h"

#include <filesystem>

#include "engine/audio/VideoFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct State {
  std::string packedFolder;
  std::vector<std::shared_ptr<MoviePlayback>> history;
};
State& S() {
  return Engine::CurrentService<State>();
}  // per engine: each run starts from the defaults
}  // namespace

void FullScreenMovie::SetPackedFolder(std::string folder) {
  S().packedFolder = std::move(folder);
}
const std::string& FullScreenMovie::PackedFolder() {
  return S().packedFolder;
}
const std::vector<std::shared_ptr<MoviePlayback>>& FullScreenMovie::History() {
  return S().history;
}

std::shared_ptr<MoviePlayback> FullScreenMovie::Play(const std::string& path, Color background, MovieControlMode mode) {
  std::filesystem::path file(path);
  // With no packed folder set, a relative path is left to the process's working directory.
  if (file.is_relative() && !S().packedFolder.empty()) {
    file = std::filesystem::path(S().packedFolder) / file;
  }
  const std::optional<double> length = VideoFile::Duration(file.string());
  if (!length) {
    Log::Error("Cannot play the movie '{0}': missing or not a movie file", file.string());
  }
  // A failed movie gets length 0, so waiting code ends at its first IsDone instead of hanging, and
  // the history still lists it.
  auto playback = std::make_shared<MoviePlayback>(file.string(), length.value_or(0.0), background, mode);
  S().history.push_back(playback);
  return playback;
}

}  // namespace engine
