#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace engine {

// The wall clock in UTC, per engine. Game code that stamps dates or measures time spent in
// the background reads it here; tests set their own.
class UtcClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint Now();
  // An empty function restores the system clock.
  static void Set(std::function<TimePoint()> clock);

  // "yyyy-MM-dd" and "HH:mm:ss.fff" of a time point.
  static std::string Date(TimePoint at);
  static std::string TimeOfDay(TimePoint at);
};

}  // namespace engine
