/*
 * Builds the settings of a run in layers: defaults, then environment variables, then command line
 * arguments, each overwriting the one before. Tables tie a flag and a variable to a member
 * pointer, so one loop serves all settings of a kind. FromCommandLine only returns its result;
 * Apply stores it and sets the culture's separator, and Current reads what is stored.
 */
#include "engine/stores/AppSettings.h"

#include "engine/core/Log.h"
#include "engine/data/Culture.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <system_error>

#ifndef PROJECT_VERSION_TEXT
// Used when the build does not define the version.
#define PROJECT_VERSION_TEXT "0.0.0"
#endif

namespace engine {

namespace {

AppSettings& Stored() {
  // Built on first use, so Current has a version and a data path even before Apply is called.
  static AppSettings settings = [] {
    AppSettings defaults;
    defaults.version = AppSettings::BuildVersion();
    defaults.persistentDataPath = AppSettings::DefaultDataPath(AppSettings::DefaultEnvironment);
    return defaults;
  }();
  return settings;
}

struct Option {
  std::string_view flag;
  const char* variable;
  std::string AppSettings::*field;
};

// Kept apart from Option because the text has to be parsed before it can be stored.
struct SizeOption {
  std::string_view flag;
  const char* variable;
  std::uint64_t AppSettings::*field;
};

const SizeOption sizeOptions[] = {
    {"--max-save-file-bytes", "RF_MAX_SAVE_FILE_BYTES", &AppSettings::maxSaveFileBytes},
    {"--max-record-file-bytes", "RF_MAX_RECORD_FILE_BYTES", &AppSettings::maxRecordFileBytes},
};

// A positive whole number of bytes; anything else keeps the default, with a warning.
void ApplySize(const SizeOption& option, const std::string& text, AppSettings& settings) {
  std::uint64_t value = 0;
  auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be digits: "4096" passes, "4k" stops early at the k, "-1" does not parse
  // as unsigned, and a number beyond 64 bits reports out of range.
  if (problem != std::errc() || end != text.data() + text.size() || value == 0) {
    Log::Warning("Settings: {0} must be a positive number of bytes; keeping {1}", option.flag, settings.*option.field);
    return;
  }
  settings.*option.field = value;
}

}  // namespace

const char* AppSettings::DefaultEnvironment(const char* name) {
  return std::getenv(name);
}

std::string AppSettings::BuildVersion() {
  return PROJECT_VERSION_TEXT;
}

std::string AppSettings::DefaultDataPath(const EnvironmentReader& environment) {
  const char* xdg = environment("XDG_DATA_HOME");
  // A relative or empty XDG_DATA_HOME is passed over in favour of HOME.
  if (xdg != nullptr && *xdg == '/') {
    return std::string(xdg) + "/RingFighters";
  }
  const char* home = environment("HOME");
  if (home != nullptr && *home != '\0') {
    return std::string(home) + "/.local/share/RingFighters";
  }
  // With neither variable usable the folder is relative to the working directory.
  return "RingFighters-data";
}

AppSettings AppSettings::FromCommandLine(int argc, const char* const* argv, const EnvironmentReader& environment,
                                         std::vector<std::string>* unknown) {
  static const Option options[] = {
      {"--data-dir", "RF_DATA_DIR", &AppSettings::persistentDataPath},
      {"--content-root", "RF_CONTENT_ROOT", &AppSettings::contentRoot},
      {"--server-url", "RF_SERVER_URL", &AppSettings::gameServerUrl},
      {"--content-host", "RF_CONTENT_HOST", &AppSettings::contentHostUrl},
      {"--reward-server", "RF_REWARD_SERVER", &AppSettings::rewardServerUrl},
  };
  AppSettings settings;
  settings.version = BuildVersion();
  settings.persistentDataPath = DefaultDataPath(environment);
  std::string separator = ".";
  // Raw text, with the same index as sizeOptions; an empty entry means not given.
  std::string sizes[std::size(sizeOptions)];

  // An empty variable counts as unset.
  for (const Option& option : options) {
    if (const char* value = environment(option.variable); value != nullptr && *value != '\0') {
      settings.*option.field = value;
    }
  }
  if (const char* value = environment("RF_DECIMAL_SEPARATOR"); value != nullptr && *value != '\0') {
    separator = value;
  }
  for (std::size_t k = 0; k < std::size(sizeOptions); ++k) {
    if (const char* value = environment(sizeOptions[k].variable); value != nullptr && *value != '\0') {
      sizes[k] = value;
    }
  }

  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    bool matched = false;
    auto take = [&](std::string_view flag, std::string& out) {
      // The next argument is taken as the value whatever it looks like, and advancing i keeps the
      // main loop from reading it again. A flag standing last has no value, matches nothing and
      // ends up in unknown.
      if (arg == flag && i + 1 < argc) {
        out = argv[++i];
        return true;
      }
      // The character after the flag must be "=", so "--data-dirs=x" does not match "--data-dir".
      // An empty value is accepted here, unlike in the environment, so "--reward-server=" clears a
      // variable's setting.
      if (arg.size() > flag.size() && arg.substr(0, flag.size()) == flag && arg[flag.size()] == '=') {
        out = std::string(arg.substr(flag.size() + 1));
        return true;
      }
      return false;
    };
    for (const Option& option : options) {
      if (take(option.flag, settings.*option.field)) {
        matched = true;
        break;
      }
    }
    if (!matched) {
      matched = take("--decimal-separator", separator);
    }
    for (std::size_t k = 0; k < std::size(sizeOptions) && !matched; ++k) {
      matched = take(sizeOptions[k].flag, sizes[k]);
    }
    if (!matched && unknown != nullptr) {
      unknown->emplace_back(arg);
    }
  }
  for (std::size_t k = 0; k < std::size(sizeOptions); ++k) {
    // Parsed only after both sources are read: a command line size replaces a malformed variable
    // without a warning, while a malformed command line size falls back to the default, not to the
    // variable.
    if (!sizes[k].empty()) {
      ApplySize(sizeOptions[k], sizes[k], settings);
    }
  }
  if (separator == "," || separator == ".") {
    settings.decimalSeparator = separator[0];
  } else {
    Log::Warning("Settings: decimal separator must be \",\" or \".\"; using \".\"");
  }
  return settings;
}

const AppSettings& AppSettings::Current() {
  return Stored();
}

void AppSettings::Apply(AppSettings settings) {
  // Read before settings is moved from. Current returns a reference to the stored object, so
  // references taken earlier see the new values.
  Culture::SetDecimalSeparator(settings.decimalSeparator);
  Stored() = std::move(settings);
}

}  // namespace engine
