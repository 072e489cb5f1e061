/*
 * Finds folders that can hold the game's data, then looks up and saves files in them.
 * CandidateGroups supplies folder parts, GetPersistentDataPath checks or creates each folder, and
 * persistentDataPaths keeps the resulting list for later calls. Lookups take the first folder that
 * holds the file. Saves replace an existing copy where it lies, or else try the folders in order,
 * and go through a partial file that is renamed when complete.
 */
#include "game/shell/CheckDataPath.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string_view>

#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace game {

namespace {

// The built flag tells a finished but empty list from one not yet computed, so an empty result is
// not probed again.
struct DataPaths {
  bool built = false;
  std::vector<std::string> paths;
};

std::string EngineDataFolder() {
  return engine::AppSettings::Current().persistentDataPath;
}

std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  // The root is dropped, so /data/app becomes data and app; a trailing slash yields an empty part,
  // which is skipped.
  for (const fs::path& part : fs::path(path).relative_path()) {
    if (!part.empty()) parts.push_back(part.string());
  }
  return parts;
}

std::string Combine(const std::string& folder, const std::string& relativePath) {
  // The second argument has to be relative: joining an absolute path this way discards the folder.
  return (fs::path(folder) / relativePath).string();
}

}  // namespace

std::vector<std::vector<std::vector<std::string>>> CheckDataPath::CandidateGroups() {
  // Fixed device folders such as /mnt/sdcard would be made outside the data folder here.
  if (EngineDataFolder().empty()) return {};
  return {{Components(fs::absolute(EngineDataFolder()).lexically_normal().string())}};
}

const std::vector<std::string>& CheckDataPath::persistentDataPaths() {
  DataPaths& state = engine::Engine::CurrentService<DataPaths>();
  if (state.built) return state.paths;
  state.built = true;
  for (const auto& group : CandidateGroups()) {
    for (const auto& candidate : group) {
      if (auto path = GetPersistentDataPath(candidate)) {
        state.paths.push_back(*path);
        // One usable candidate is enough for a group; the later ones are only alternatives to it.
        break;
      }
    }
  }
  const std::string engineFolder = EngineDataFolder();
  // This folder is added even when probing rejected it, so the list is empty only when no data
  // folder is configured.
  if (!engineFolder.empty()) {
    const std::string absolute = fs::absolute(engineFolder).lexically_normal().string();
    bool present = false;
    for (const std::string& path : state.paths) present = present || path == absolute;
    if (!present) state.paths.push_back(absolute);
  }
  return state.paths;
}

std::optional<std::string> CheckDataPath::persistentDataPath() {
  const auto& paths = persistentDataPaths();
  if (paths.empty()) return std::nullopt;
  return paths.front();
}

bool CheckDataPath::IsDirectoryWritable(const std::string& path) {
  std::error_code ec;
  if (!fs::is_directory(path, ec)) return false;
  // The name comes from a source of its own: probing folders must not move the game's seeded
  // draws.
  const fs::path probe = fs::path(path) / ("probe-" + std::to_string(std::random_device{}()) + ".tmp");
  {
    // The inner scope closes the stream before the removal below, which some systems refuse for an
    // open file.
    std::ofstream out(probe, std::ios::binary);
    if (!out) return false;
  }
  return fs::remove(probe, ec) && !ec;
}

std::optional<std::string> CheckDataPath::GetPersistentDataPath(const std::vector<std::string>& components) {
  std::string path;
  // The parts data and app give /data/app; an empty list becomes the root on the next line.
  for (const std::string& part : components) path += "/" + part;
  if (path.empty()) path = "/";
  std::error_code ec;
  // Only the last level may be created here: a missing parent rejects the candidate instead of
  // building a whole tree.
  if (!fs::is_directory(fs::path(path).parent_path(), ec)) return std::nullopt;
  if (!fs::exists(path, ec)) {
    engine::Log::Info("creating directory: {0}", path);
    fs::create_directory(path, ec);
    if (ec) {
      engine::Log::Warning("{0}", ec.message());
      return std::nullopt;
    }
  }
  if (IsDirectoryWritable(path)) return path;
  engine::Log::Warning("persistent data path not writable: {0}", path);
  return std::nullopt;
}

bool CheckDataPath::FileExists(const std::string& path, const std::string& relativePath) {
  std::error_code ec;
  return fs::is_directory(path, ec) && fs::exists(Combine(path, relativePath), ec);
}

std::optional<std::string> CheckDataPath::GetPersistentFile(const std::string& relativePath) {
  if (relativePath.empty()) return std::nullopt;
  for (const std::string& folder : persistentDataPaths()) {
    if (FileExists(folder, relativePath)) return Combine(folder, relativePath);
  }
  return std::nullopt;
}

std::string CheckDataPath::PartialPath(const std::string& path) {
  return path + ".part";
}

bool CheckDataPath::WriteFile(const std::string& path, const std::vector<std::uint8_t>& data) {
  // The partial file lies beside its target, so the rename normally stays within one file system
  // and needs no copying.
  const std::string partial = PartialPath(path);
  std::string error;
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    out.flush();
    // The flush brings out write errors that buffering could hide until closing; a failed open is
    // caught here as well.
    if (!out) error = "cannot write " + partial;
  }
  std::error_code ec;
  if (error.empty()) {
    fs::rename(partial, path, ec);
    if (!ec) return true;
    error = ec.message();
  }
  // Reached only on failure: the partial file is cleared away, and the target has not been
  // replaced.
  if (fs::is_regular_file(partial, ec)) fs::remove(partial, ec);
  engine::Log::Warning("couldn't save data to: {0}", path);
  engine::Log::Warning("{0}", error);
  return false;
}

bool CheckDataPath::SaveData(const std::string& relativePath, const std::vector<std::uint8_t>& data) {
  // The old copy stays in place until its replacement is complete.
  if (auto existing = GetPersistentFile(relativePath)) {
    if (WriteFile(*existing, data)) return true;
  }
  // Also reached when the in-place write failed, so the search begins at folder 0 and may try the
  // same folder again.
  return SaveData(relativePath, data, 0);
}

bool CheckDataPath::SaveData(const std::string& relativePath, const std::vector<std::uint8_t>& data, int pathIndex) {
  const auto& folders = persistentDataPaths();
  // A negative index counts as 0, and one past the end tries no folder and returns false.
  for (std::size_t i = static_cast<std::size_t>(std::max(pathIndex, 0)); i < folders.size(); ++i) {
    const std::string path = Combine(folders[i], relativePath);
    const fs::path folder = fs::path(path).parent_path();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
      engine::Log::Info("creating directory: {0}", folder.string());
      // The error is not checked here: in a folder that is still missing WriteFile fails, and the
      // loop moves on.
      fs::create_directories(folder, ec);
    }
    if (WriteFile(path, data)) return true;
  }
  engine::Log::Warning("couldn't save data to any persistent data path");
  return false;
}

void CheckDataPath::Start() {
  // Without a data folder, nothing is logged and no subfolder is made.
  if (EngineDataFolder().empty()) return;
  const fs::path engineFolder = fs::absolute(EngineDataFolder()).lexically_normal();
  engine::Log::Info("{0}", engineFolder.parent_path().string());
  engine::Log::Info("{0}", engineFolder.string());
  engine::Log::Info("{0}", IsDirectoryWritable(engineFolder.string()) ? "True" : "False");
  const auto first = persistentDataPath();
  engine::Log::Info("{0}", first.value_or("null"));
  if (!first) return;
  const fs::path myFolder = fs::path(*first) / MyFolder;
  std::error_code ec;
  if (!fs::exists(myFolder, ec)) fs::create_directory(myFolder, ec);
}

}  // namespace game
