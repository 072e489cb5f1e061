/*
 * Turns format strings and arguments into messages and hands each finished entry to its outputs.
 * Write builds the entry once, echoes it to stderr or feeds the active captures, then calls the
 * registered listeners. Settings, listeners, captures and warned keys share one process-wide
 * state, reached through State().
 */
#include "engine/core/Log.h"

#include "engine/core/LogContext.h"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace engine {

namespace {

struct ListenerSlot {
  int id;
  Log::Listener listener;
};

struct LogState {
  std::vector<ListenerSlot> listeners;
  int nextListenerId = 1;
  // Indexed by the numeric value of LogLevel, Debug 0 to Error 3, so a new level needs another
  // slot.
  std::array<bool, 4> stackTrace{true, true, true, true};
  LogLevel consoleLevel = LogLevel::Info;
  // Borrowed pointers: a sink must stay alive and in place from PushCapture to PopCapture.
  std::vector<std::vector<LogEntry>*> captures;
  std::set<std::string> warnedKeys;
  int depth = 0;
};

LogState& State() {
  // Built on first use, so code running during static initialisation can already log.
  static LogState state;
  return state;
}

std::string CaptureStackTrace() {
  void* frames[32];
  int count = backtrace(frames, 32);
  char** symbols = backtrace_symbols(frames, count);
  std::string text;
  // Skip the log's own frames.
  for (int i = 3; i < count; ++i) {
    text += symbols != nullptr ? symbols[i] : "?";
    text += '\n';
  }
  std::free(symbols);  // NOLINT: allocated by backtrace_symbols
  return text;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "Debug";
    case LogLevel::Info:
      return "Info";
    case LogLevel::Warning:
      return "Warning";
    case LogLevel::Error:
      return "Error";
  }
  return "?";
}

namespace logdetail {

std::string FormatFloat(double value, bool single) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char buffer[64];
  std::to_chars_result result = single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value))
                                       : std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string FormatFloatFixed(double value, int decimals) {
  if (std::isnan(value) || std::isinf(value)) return FormatFloat(value, false);
  // Roomy enough for the largest double: 309 whole digits, a point, a sign and the 30 decimals
  // FormatArgs allows. A longer result falls back to the shortest form.
  char buffer[512];
  std::to_chars_result result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return FormatFloat(value, false);
  return std::string(buffer, result.ptr);
}

// Copies the format through in one pass, replacing placeholders as it meets them. With 3.14159 as
// argument 0, "{0:F2}" splits into index 0 and spec "F2" and yields "3.14". A spec that is not F
// or f, or an argument that is not a number, uses the argument's default text.
std::string FormatArgs(std::string_view format, const FormatArg* args, std::size_t count) {
  std::string out;
  out.reserve(format.size() + 16);
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    std::size_t close = format.find('}', i);
    if (close == std::string_view::npos) {
      // An opening brace without a closing one: the rest is copied unchanged.
      out += format.substr(i);
      break;
    }
    std::string_view inner = format.substr(i + 1, close - i - 1);
    std::string_view spec;
    if (std::size_t colon = inner.find(':'); colon != std::string_view::npos) {
      spec = inner.substr(colon + 1);
      inner = inner.substr(0, colon);
    }
    std::size_t index = 0;
    auto [ptr, ec] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
    // Rejects names, trailing characters and indexes past the arguments, such as "{name}", "{0x}"
    // or "{2}" with two arguments.
    if (ec != std::errc() || ptr != inner.data() + inner.size() || index >= count) {
      // Not a placeholder we can fill: keep the text as written.
      out += format.substr(i, close - i + 1);
      i = close;
      continue;
    }
    const FormatArg& arg = args[index];
    if (arg.isNumber && spec.size() >= 1 && (spec[0] == 'F' || spec[0] == 'f')) {
      int decimals = 2;
      // A failed parse leaves decimals at 2, so "{0:Fx}" formats like "{0:F2}".
      if (spec.size() > 1) std::from_chars(spec.data() + 1, spec.data() + spec.size(), decimals);
      out += FormatFloatFixed(arg.number, std::clamp(decimals, 0, 30));
    } else {
      out += arg.text;
    }
    i = close;
  }
  return out;
}

}  // namespace logdetail

void Log::Write(LogLevel level, std::string message) {
  LogState& state = State();
  LogEntry entry;
  entry.level = level;
  entry.message = std::move(message);
  // The engine's own context lines come first, ahead of the native frames.
  if (state.stackTrace[static_cast<int>(level)]) entry.stackTrace = LogContext::Describe() + CaptureStackTrace();

  if (state.captures.empty() && level >= state.consoleLevel) {
    std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), entry.message.c_str());
  }
  // Captures are fed before the depth check, so entries logged from inside a listener are
  // collected too.
  for (std::vector<LogEntry>* sink : state.captures) sink->push_back(entry);

  // A listener that logs does not reach the listeners again.
  if (state.depth > 0) return;
  ++state.depth;
  // Iterates over a copy because a listener may add or remove listeners while running, which would
  // invalidate iterators into the live list. One added now first hears the next entry.
  std::vector<ListenerSlot> listeners = state.listeners;
  for (const ListenerSlot& slot : listeners) {
    // An earlier listener may have removed it.
    auto registered = [&slot](const ListenerSlot& s) { return s.id == slot.id; };
    if (std::none_of(state.listeners.begin(), state.listeners.end(), registered)) continue;
    try {
      slot.listener(entry);
    } catch (...) {
      // A failing listener must not break the caller's log line.
    }
  }
  // Reached even when a listener throws, since the catch is inside the loop; a depth left raised
  // would silence the listeners for good.
  --state.depth;
}

void Log::WarningOnce(const std::string& key, std::string message) {
  // Only the key decides: a later call with the same key is dropped even if its message differs.
  if (!State().warnedKeys.insert(key).second) return;
  Write(LogLevel::Warning, std::move(message));
}

int Log::AddListener(Listener listener) {
  LogState& state = State();
  int id = state.nextListenerId++;
  state.listeners.push_back({id, std::move(listener)});
  return id;
}

void Log::RemoveListener(int id) {
  auto& listeners = State().listeners;
  std::erase_if(listeners, [id](const ListenerSlot& slot) { return slot.id == id; });
}

void Log::SetStackTrace(LogLevel level, bool enabled) {
  State().stackTrace[static_cast<int>(level)] = enabled;
}

bool Log::StackTrace(LogLevel level) {
  return State().stackTrace[static_cast<int>(level)];
}

void Log::SetConsoleLevel(LogLevel level) {
  State().consoleLevel = level;
}

void Log::PushCapture(std::vector<LogEntry>* sink) {
  State().captures.push_back(sink);
}

void Log::PopCapture(std::vector<LogEntry>* sink) {
  auto& captures = State().captures;
  // Removes by address, not from the back, so captures may end in any order.
  captures.erase(std::remove(captures.begin(), captures.end(), sink), captures.end());
}

}  // namespace engine
