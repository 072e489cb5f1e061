#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "engine/core/SettingsTable.h"

namespace engine {

// Where the game keeps its data, which hosts it talks to and how big its files may grow. Each
// setting comes from the command line ("--data=PATH" or "--data PATH"), else from the
// environment, else its default:
//
//   --data                  RF_DATA_DIR               $XDG_DATA_HOME/RingFighters, ~/.local/share/RingFighters
//   --server                RF_SERVER_URL             "" (offline; endpoints follow as "varnok/<file>")
//   --content-host          RF_CONTENT_HOST           "" (the game server's address)
//   --reward-server         RF_REWARD_SERVER          "" (off)
//   --decimal-separator     RF_DECIMAL_SEPARATOR      "." (the device culture; "," or ".")
//   --max-save-file-bytes   RF_MAX_SAVE_FILE_BYTES    4194304 (a bigger save or preference file is
//                                                     refused, and kept)
//   --max-record-file-bytes RF_MAX_RECORD_FILE_BYTES  4194304 (a bigger content record is refused)
//
// The content folder is not kept here: `Resources` holds it (SetContentRoot).
struct AppSettings {
  static constexpr std::uint64_t DefaultMaxSaveFileBytes = 4u * 1024 * 1024;
  static constexpr std::uint64_t DefaultMaxRecordFileBytes = 4u * 1024 * 1024;

  std::string persistentDataPath;
  std::string gameServerUrl;   // empty: offline
  std::string contentHostUrl;  // empty: the game server's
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

  // The settings of this run. A program hands the addresses to the network
  // (`NetSettings::FromAppSettings`) and the separator to the device culture once, at start.
  static const AppSettings& Current();
  static void Apply(AppSettings settings);
};

}  // namespace engine
