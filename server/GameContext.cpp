/*
 * Holds the state requests share: database, clock, rules, random generator and a timed cache of
 * ladder lists. Period closing runs in a write transaction per ladder and is skipped while that
 * ladder's period start is unchanged. A generation counter stops a ladder load that overlaps a
 * refresh from caching outdated rows.
 */
#include "server/GameContext.h"

#include "server/Ranking.h"

#include <chrono>

namespace gameserver {

GameContext::GameContext(Database& database, Clock clock, GameRules rules, std::uint64_t seed)
    : database_(database), clock_(std::move(clock)), rules_(rules), rng_(seed) {
  for (auto& period : checkedPeriod_) period = -1;
}

std::uint64_t GameContext::Draw(std::uint64_t count) {
  // Without this, count - 1 would wrap to the largest 64-bit value; a count of 6 draws 0 to 5.
  if (count == 0) return 0;
  std::lock_guard lock(rngMutex_);
  return std::uniform_int_distribution<std::uint64_t>(0, count - 1)(rng_);
}

void GameContext::CloseFinishedPeriods() {
  const std::int64_t now = Now();
  for (std::size_t i = 0; i < kLadders.size(); ++i) {
    const Ladder ladder = kLadders[i];
    const std::int64_t current = PeriodStart(ladder, now);
    if (checkedPeriod_[i].load() == current) continue;
    database_.Transact(TxKind::Write,
                       [&](Connection& connection) { ranking::ClosePeriods(connection, ladder, current, now); });
    // Stored only after the transaction returns, so one that throws is tried again on the next
    // call.
    checkedPeriod_[i] = current;
  }
}

std::shared_ptr<const LadderList> GameContext::LadderTop(std::size_t slot, std::int64_t periodStart,
                                                         const std::function<LadderList()>& load) {
  const auto now = std::chrono::steady_clock::now();
  const std::chrono::milliseconds maxAge(rules_.ladderCacheMs);
  std::uint64_t generation = 0;
  if (rules_.ladderCacheMs > 0) {
    std::lock_guard lock(ladderMutex_);
    const CachedTop& cached = ladderTops_.at(slot);
    if (cached.rows && cached.periodStart == periodStart && now - cached.loadedAt < maxAge) return cached.rows;
    generation = ladderGeneration_;
  }
  // Loads outside the lock, so a slow load blocks nobody, but simultaneous misses may each load.
  auto rows = std::make_shared<const LadderList>(load());
  if (rules_.ladderCacheMs > 0) {
    std::lock_guard lock(ladderMutex_);
    if (generation == ladderGeneration_) ladderTops_.at(slot) = CachedTop{periodStart, now, rows};
  }
  return rows;
}

void GameContext::RefreshLadders() {
  std::lock_guard lock(ladderMutex_);
  ++ladderGeneration_;
  // Callers still holding a list keep it alive through their own shared_ptr.
  for (CachedTop& cached : ladderTops_) cached.rows.reset();
}

GameContext::Clock GameContext::SystemClock() {
  return [] {
    return static_cast<std::int64_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  };
}

}  // namespace gameserver
