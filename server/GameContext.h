#pragma once
#include "server/Database.h"
#include "server/LadderList.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

namespace gameserver {

// Limits of the game rules.
struct GameRules {
  std::size_t textCap = 2 * 1024 * 1024;  // bytes per stored progress text
  std::int64_t largestEventPrize = 1000;  // a won fight posts twice the event's Gold prize
  int fallbackBelowUsers = 5;             // fewer players than this: opponent names from the list
  std::size_t maxClaimIds = 200;
  // Result posts carry no secret: at most one per endpoint and player per fight's shortest
  // length, and at most this much experience per player and day. 0 turns either off.
  std::int64_t fightMinSeconds = 20;
  std::int64_t dailyMxpCap = 50000;
  // How old a cached ladder top may be when read (a result post on this server refreshes it
  // at once). 0: no cache.
  std::int64_t ladderCacheMs = 1000;

  std::int64_t MaxMxp() const { return 2 * largestEventPrize; }
};

// Everything an endpoint handler works with.
class GameContext {
 public:
  using Clock = std::function<std::int64_t()>;  // Unix seconds, UTC

  GameContext(Database& database, Clock clock, GameRules rules = {}, std::uint64_t seed = std::random_device{}());

  Database& Db() { return database_; }
  std::int64_t Now() const { return clock_(); }
  const GameRules& Rules() const { return rules_; }
  // A uniform draw in [0, count).
  std::uint64_t Draw(std::uint64_t count);

  // Awards every finished ladder period not yet awarded. Cheap when nothing rolled over.
  void CloseFinishedPeriods();

  // The top rows of a ladder period (slot: a period ladder, or kAllTimeSlot) with their list
  // text, from the cache while it is fresh, otherwise from `load`.
  static constexpr std::size_t kAllTimeSlot = 3;
  std::shared_ptr<const LadderList> LadderTop(std::size_t slot, std::int64_t periodStart,
                                              const std::function<LadderList()>& load);
  // After a result post: every cached top is read again.
  void RefreshLadders();

  static Clock SystemClock();

 private:
  Database& database_;
  Clock clock_;
  GameRules rules_;
  std::mutex rngMutex_;
  std::mt19937_64 rng_;
  std::array<std::atomic<std::int64_t>, 3> checkedPeriod_;

  struct CachedTop {
    std::int64_t periodStart = -1;
    std::chrono::steady_clock::time_point loadedAt;
    std::shared_ptr<const LadderList> rows;
  };
  std::mutex ladderMutex_;
  std::array<CachedTop, 4> ladderTops_;
  std::uint64_t ladderGeneration_ = 0;  // counts refreshes: a load begun before one is not kept
};

}  // namespace gameserver
