#pragma once

#include <cstdint>
#include <functional>

#include <string>
#include <vector>
#include "engine/core/SettingsTable.h"

namespace engine {

// Where the game keeps and finds its data, and which hosts it talks to. Each setting comes
// from the command line ("--data-dir=PATH" or "--data-dir PATH"), else from the
// environment, else its default:
//
//   --data-dir           RF_DATA_DIR           $XDG_DATA_HOME/RingFighters, ~/.local/share/RingFighters
//   --content-root       RF_CONTENT_ROOT       "content"
//   --server-url         RF_SERVER_URL         "http://127.0.0.1:8080/" (endpoints follow as "varnok/<file>")
//   --content-host       RF_CONTENT_HOST       "http://127.0.0.1:8080/"
//   --reward-server      RF_REWARD_SERVER      "" (off)
//   --decimal-separator  RF_DECIMAL_SEPARATOR  "." (the device culture; "," or ".")
//   --max-save-file-bytes   RF_MAX_SAVE_FILE_BYTES    4194304 (a bigger save or preference file is
//                                                     refused, and kept)
//   --max-record-file-bytes RF_MAX_RECORD_FILE_BYTES  4194304 (a bigger content record is refused)
struct AppSettings {
  static constexpr std::uint64_t DefaultMaxSaveFileBytes = 4u * 1024 * 1024;
  static constexpr std::uint64_t DefaultMaxRecordFileBytes = 4u * 1024 * 1024;

  std::string persistentDataPath;
  std::string contentRoot = "content";
  std::string gameServerUrl = "http://127.0.0.1:8080/";
  std::string contentHostUrl = "http://127.0.0.1:8080/";
  std::string rewardServerUrl;
  char decimalSeparator = '.';
  std::uint64_t maxSaveFileBytes = DefaultMaxSaveFileBytes;
  std::uint64_t maxRecordFileBytes = DefaultMaxRecordFileBytes;
  std::string version;

  using EnvironmentReader = engine::EnvironmentReader;

  // The rows above, bound to `settings`.
  static SettingsTable Table(AppSettings& settings);
  // Options this table does not know are left for others and listed in `unknown`; a bad value
  // keeps its default, with a warning naming the flag.
  static AppSettings FromCommandLine(int argc, const char* const* argv,
                                     const EnvironmentReader& environment = DefaultEnvironment,
                                     std::vector<std::string>* unknown = nullptr);
  static const char* DefaultEnvironment(const char* name);
  // The application version ("0.1.0").
  static std::string BuildVersion();
  static std::string DefaultDataPath(const EnvironmentReader& environment);

  // The settings of this run; Apply() also sets the device culture.
  static const AppSettings& Current();
  static void Apply(AppSettings settings);
};

}  // namespace engine
