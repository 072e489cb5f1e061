#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class LeaderboardScript;

// The ends of the daily, weekly and monthly ladder periods (midnights), and every frame the
// time left, written into the countdown form of the leaderboard tab chosen.
class CountdownTimer : public engine::Component {
 public:
  using TimePoint = std::chrono::sys_seconds;

  // The three ends as the first frame sets them: the next midnight, the coming Sunday at
  // midnight (taken back a week when that is in the next month), the first of the next month;
  // and the days to the end of the week (7 minus the weekday, Sunday 0).
  struct Targets {
    TimePoint endOfDay, endOfWeek, endOfMonth;
    std::int32_t weekLeft = 0;
  };
  static Targets Compute(TimePoint now);

  void Start() override;
  void Update() override;

  engine::Ref<LeaderboardScript> LS;
  bool useUtcTimeZone = true;
  bool includeEndOfDay = true;
  bool includeEndOfWeek = true;
  bool includeEndOfMonth = true;
  TimePoint nextEndOfDay{}, nextEndOfWeek{}, nextEndOfMonth{};
  std::int32_t nextWeekLeft = 0;

 private:
  // The current time, in UTC or in the device's zone.
  TimePoint Now() const;
  void WriteForm(TimePoint target, std::chrono::seconds span);
};

}  // namespace game
