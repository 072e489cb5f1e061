#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string message;
  std::string stackTrace;  // empty unless the level's stack-trace setting is on
};

namespace logdetail {

template <class T>
concept HasToString = requires(const T& value) {
  { value.ToString() } -> std::convertible_to<std::string>;
};

std::string FormatFloat(double value, bool single);
std::string FormatFloatFixed(double value, int decimals);

// One formatting argument: its default text and, for numbers, its value for "{0:F2}".
struct FormatArg {
  std::string text;
  bool isNumber = false;
  double number = 0.0;
};

template <class T>
FormatArg MakeArg(const T& value) {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, bool>) {
    return {value ? "True" : "False"};
  } else if constexpr (std::is_same_v<D, char>) {
    return {std::string(1, value)};
  } else if constexpr (std::is_integral_v<D>) {
    return {std::to_string(value), true, static_cast<double>(value)};
  } else if constexpr (std::is_same_v<D, float>) {
    return {FormatFloat(value, true), true, static_cast<double>(value)};
  } else if constexpr (std::is_floating_point_v<D>) {
    return {FormatFloat(static_cast<double>(value), false), true, static_cast<double>(value)};
  } else if constexpr (std::is_enum_v<D>) {
    return MakeArg(static_cast<std::underlying_type_t<D>>(value));
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return {std::string(std::string_view(value))};
  } else if constexpr (HasToString<D>) {
    return {std::string(value.ToString())};
  } else if constexpr (std::is_pointer_v<D>) {
    return {value == nullptr ? "null" : "object"};
  } else {
    static_assert(sizeof(D) == 0, "Log: no text form for this argument type");
  }
}

std::string FormatArgs(std::string_view format, const FormatArg* args, std::size_t count);

}  // namespace logdetail

// The engine log. Messages use "{0}"-style placeholders ("{0:F2}" fixes the decimals of a
// number; "{{" and "}}" are literal braces). Listeners see every entry in order.
class Log {
 public:
  using Listener = std::function<void(const LogEntry&)>;

  template <class... Args>
  static std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return logdetail::FormatArgs(format, nullptr, 0);
    } else {
      const logdetail::FormatArg list[] = {logdetail::MakeArg(args)...};
      return logdetail::FormatArgs(format, list, sizeof...(Args));
    }
  }

  template <class... Args>
  static void Debug(std::string_view format, const Args&... args) {
    Write(LogLevel::Debug, Format(format, args...));
  }
  template <class... Args>
  static void Info(std::string_view format, const Args&... args) {
    Write(LogLevel::Info, Format(format, args...));
  }
  template <class... Args>
  static void Warning(std::string_view format, const Args&... args) {
    Write(LogLevel::Warning, Format(format, args...));
  }
  template <class... Args>
  static void Error(std::string_view format, const Args&... args) {
    Write(LogLevel::Error, Format(format, args...));
  }

  // Writes an already formatted message.
  static void Write(LogLevel level, std::string message);

  // Warns once per key for the process lifetime ("logged once and skipped" misuse).
  static void WarningOnce(const std::string& key, std::string message);

  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  // Whether entries of a level carry a stack trace (on for every level by default).
  static void SetStackTrace(LogLevel level, bool enabled);
  static bool StackTrace(LogLevel level);

  // Lowest level echoed to stderr (Info by default); nothing is echoed while a LogCapture lives.
  static void SetConsoleLevel(LogLevel level);

 private:
  friend class LogCapture;
  static void PushCapture(std::vector<LogEntry>* sink);
  static void PopCapture(std::vector<LogEntry>* sink);
};

}  // namespace engine
