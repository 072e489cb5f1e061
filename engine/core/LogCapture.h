#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// Collects every log entry written while it lives (tests). Console echo is off meanwhile.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  // True when some entry (of the level, if given) contains the text.
  bool Contains(std::string_view text) const;
  bool Contains(LogLevel level, std::string_view text) const;
  std::size_t Count(LogLevel level) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
};

}  // namespace engine
