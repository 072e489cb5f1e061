/*
 * Builds the run's settings from defaults, environment and command line, and holds one
 * process-wide copy. FromCommandLine fills a fresh object through the readers in Table and returns
 * it without touching the stored copy, so a program must pass the result to Apply before Current
 * shows it. Until then Current gives the defaults.
 */
#include "engine/core/AppSettings.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#ifndef PROJECT_VERSION_TEXT
// Used when the build does not define the version text.
#define PROJECT_VERSION_TEXT "0.0.0"
#endif

namespace engine {

namespace {

AppSettings& Stored() {
  // Built at first use, so the data path default reflects the environment at that moment.
  static AppSettings settings = [] {
    AppSettings defaults;
    defaults.version = AppSettings::BuildVersion();
    defaults.persistentDataPath = AppSettings::DefaultDataPath(AppSettings::DefaultEnvironment);
    return defaults;
  }();
  return settings;
}

// A positive whole number of bytes.
SettingReader SizeSetting(std::uint64_t& out) {
  return WholeNumberSetting<std::uint64_t>(out, 1, std::numeric_limits<std::uint64_t>::max(),
                                           "a positive number of bytes");
}

SettingReader SeparatorSetting(char& out) {
  // The reader keeps a reference to `out`, so the settings object must outlive the reader and any
  // table holding it.
  return [&out](const std::string& value) -> std::string {
    if (value != "," && value != ".") return "takes \",\" or \".\"";
    out = value[0];
    return "";
  };
}

}  // namespace

const char* AppSettings::DefaultEnvironment(const char* name) {
  // Null when the variable is unset, which callers must check.
  return std::getenv(name);
}

std::string AppSettings::BuildVersion() {
  return PROJECT_VERSION_TEXT;
}

std::string AppSettings::DefaultDataPath(const EnvironmentReader& environment) {
  const char* xdg = environment("XDG_DATA_HOME");
  // Only an absolute path is accepted; a relative or empty one falls through to HOME, as it would
  // otherwise depend on the working directory.
  if (xdg != nullptr && *xdg == '/') {
    return std::string(xdg) + "/RingFighters";
  }
  const char* home = environment("HOME");
  if (home != nullptr && *home != '\0') {
    return std::string(home) + "/.local/share/RingFighters";
  }
  // Last resort without a usable home: a folder relative to the working directory.
  return "RingFighters-data";
}

SettingsTable AppSettings::Table(AppSettings& settings) {
  return SettingsTable({
      {"--data", "RF_DATA_DIR", "DIR", "the data folder", TextSetting(settings.persistentDataPath)},
      {"--server", "RF_SERVER_URL", "URL", "game-server base address, http:// or https:// (default: offline)",
       WebAddressSetting(settings.gameServerUrl)},
      {"--content-host", "RF_CONTENT_HOST", "URL", "content host address (default: the game server's)",
       WebAddressSetting(settings.contentHostUrl)},
      {"--reward-server", "RF_REWARD_SERVER", "URL", "reward server address (default: off)",
       WebAddressSetting(settings.rewardServerUrl)},
      {"--decimal-separator", "RF_DECIMAL_SEPARATOR", "C",
       "the device culture's decimal separator, \",\" or \".\" (default: .)",
       SeparatorSetting(settings.decimalSeparator)},
      {"--max-save-file-bytes", "RF_MAX_SAVE_FILE_BYTES", "N",
       "a bigger save or preference file is refused, and kept\n(default: 4194304)",
       SizeSetting(settings.maxSaveFileBytes)},
      {"--max-record-file-bytes", "RF_MAX_RECORD_FILE_BYTES", "N",
       "a bigger content record is refused (default: 4194304)", SizeSetting(settings.maxRecordFileBytes)},
  });
}

AppSettings AppSettings::FromCommandLine(int argc, const char* const* argv, const EnvironmentReader& environment,
                                         std::vector<std::string>* unknown) {
  AppSettings settings;
  settings.version = BuildVersion();
  // Set before parsing, so a setting given nowhere, or given badly, simply keeps what is already
  // here.
  settings.persistentDataPath = DefaultDataPath(environment);
  // Skips the program name. With argc 0 the min makes both ends argv, giving an empty list instead
  // of a reversed range.
  const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  const SettingsParse parsed = Table(settings).Parse(args, environment);
  // A bad value keeps the default: the game still starts.
  for (const std::string& problem : parsed.problems) Log::Warning("Settings: {0}; keeping the default", problem);
  if (unknown != nullptr) {
    // Appends without clearing, unknown options first and positional arguments after them, so
    // their order relative to each other on the command line is not kept.
    unknown->insert(unknown->end(), parsed.unknown.begin(), parsed.unknown.end());
    unknown->insert(unknown->end(), parsed.positional.begin(), parsed.positional.end());
  }
  return settings;
}

const AppSettings& AppSettings::Current() {
  return Stored();
}

void AppSettings::Apply(AppSettings settings) {
  // Assigns in place: references obtained from Current stay valid and show the new values, but
  // pointers into the old strings do not survive.
  Stored() = std::move(settings);
}

}  // namespace engine
