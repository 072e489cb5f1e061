/*
 * Writes log lines with a UTC timestamp to standard error, filtered by one process-wide level that
 * is atomic, so threads can check it without the lock.
 */
#include "server/ServerLog.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace gameserver {

namespace {
std::atomic<int> currentLevel{static_cast<int>(LogLevel::Info)};
std::mutex writeMutex;
}  // namespace

void ServerLog::SetLevel(LogLevel level) {
  currentLevel = static_cast<int>(level);
}

LogLevel ServerLog::Level() {
  return static_cast<LogLevel>(currentLevel.load());
}

// Matches lower-case names exactly; on unknown text `level` keeps its value.
bool ServerLog::ParseLevel(std::string_view text, LogLevel& level) {
  if (text == "debug")
    level = LogLevel::Debug;
  else if (text == "info")
    level = LogLevel::Info;
  else if (text == "warning")
    level = LogLevel::Warning;
  else if (text == "error")
    level = LogLevel::Error;
  else if (text == "off")
    level = LogLevel::Off;
  else
    return false;
  return true;
}

void ServerLog::Write(LogLevel level, std::string_view message) {
  // Off passes the level check at every setting, as 4 is the highest value, and would index past
  // the four names below.
  if (!Enabled(level) || level == LogLevel::Off) return;
  static const char* names[] = {"debug", "info", "warning", "error"};
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  gmtime_r(&now, &parts);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &parts);
  std::lock_guard lock(writeMutex);
  // The precision bounds the read, since a view need not end in a null character.
  std::fprintf(stderr, "%s %s %.*s\n", stamp, names[static_cast<int>(level)], static_cast<int>(message.size()),
               message.data());
}

}  // namespace gameserver
