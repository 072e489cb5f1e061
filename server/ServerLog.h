#pragma once
#include <string>
#include <string_view>

namespace gameserver {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

// Line log to standard error. Never give it a device identifier in clear: use DeviceTag().
class ServerLog {
 public:
  static void SetLevel(LogLevel level);
  static LogLevel Level();
  static bool ParseLevel(std::string_view text, LogLevel& level);
  static bool Enabled(LogLevel level) { return level >= Level(); }
  static void Write(LogLevel level, std::string_view message);
  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
};

}  // namespace gameserver
