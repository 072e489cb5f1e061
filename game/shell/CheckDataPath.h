#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// The menu's data-path probe: logs which storage folders the app can write to and creates
// "MY FOLDER" in the first one. Its helpers list the writable persistent folders (built once
// per engine), find a file in them and save a file with fallback from one to the next. The
// only candidate on this platform is the engine's persistent data folder.
class CheckDataPath : public engine::Component {
 public:
  static constexpr const char* MyFolder = "MY FOLDER";

  void Start() override;

  static const std::vector<std::string>& persistentDataPaths();
  // The first listed folder; empty when none is usable.
  static std::optional<std::string> persistentDataPath();

  static bool IsDirectoryWritable(const std::string& path);
  // "/" + the components joined by "/", created when only the folder itself is missing, when
  // writable.
  static std::optional<std::string> GetPersistentDataPath(const std::vector<std::string>& components);
  static bool FileExists(const std::string& path, const std::string& relativePath);
  static std::optional<std::string> GetPersistentFile(const std::string& relativePath);
  // Replaces an existing copy, else saves into the first folder that takes it. A copy is
  // replaced only once the new bytes are complete on disk.
  static bool SaveData(const std::string& relativePath, const std::vector<std::uint8_t>& data);
  static bool SaveData(const std::string& relativePath, const std::vector<std::uint8_t>& data, int pathIndex);

  // Where a file's new bytes are written before they replace it.
  static std::string PartialPath(const std::string& path);

  // The candidate folder groups, each a list of candidates given by their path components.
  static std::vector<std::vector<std::vector<std::string>>> CandidateGroups();

 private:
  static bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& data);
};

}  // namespace game
