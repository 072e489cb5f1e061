/*
 * Registers its own entry list with the log for as long as it lives, so Log::Write appends to it
 * directly; the queries scan whatever has been collected since construction or the last Clear.
 */
#include "engine/core/LogCapture.h"

namespace engine {

LogCapture::LogCapture() {
  Log::PushCapture(&entries_);
}

LogCapture::~LogCapture() {
  Log::PopCapture(&entries_);
}

bool LogCapture::Contains(std::string_view text) const {
  for (const LogEntry& entry : entries_) {
    // Case-sensitive substring search; an empty text matches any entry.
    if (entry.message.find(text) != std::string::npos) return true;
  }
  return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  for (const LogEntry& entry : entries_) {
    if (entry.level == level && entry.message.find(text) != std::string::npos) return true;
  }
  return false;
}

std::size_t LogCapture::Count(LogLevel level) const {
  std::size_t count = 0;
  for (const LogEntry& entry : entries_) count += entry.level == level ? 1 : 0;
  return count;
}

}  // namespace engine
