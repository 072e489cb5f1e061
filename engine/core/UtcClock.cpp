#include "engine/core/UtcClock.h"

#include <cstdio>
#include <ctime>

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct UtcClockState {
  std::function<UtcClock::TimePoint()> clock;
};

std::tm Split(UtcClock::TimePoint at) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  return parts;
}

}  // namespace

UtcClock::TimePoint UtcClock::Now() {
  const UtcClockState& state = Engine::CurrentService<UtcClockState>();
  return state.clock ? state.clock() : std::chrono::system_clock::now();
}

void UtcClock::Set(std::function<TimePoint()> clock) {
  Engine::CurrentService<UtcClockState>().clock = std::move(clock);
}

std::string UtcClock::Date(TimePoint at) {
  const std::tm parts = Split(at);
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
  return text;
}

std::string UtcClock::TimeOfDay(TimePoint at) {
  const std::tm parts = Split(at);
  const auto sinceEpoch = at.time_since_epoch();
  long long millis = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
  if (millis < 0) millis += 1000;
  char text[48];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03lld", parts.tm_hour, parts.tm_min, parts.tm_sec, millis);
  return text;
}

}  // namespace engine
