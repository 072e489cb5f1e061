/*
 * Runs a multiplayer scene with frames of 0.02 s and a UTC clock that is separate from them:
 * stepping the driver leaves now alone, and only SetUtc, Advance or a direct write moves it.
 */
#pragma once

#include <chrono>
#include <string>

#include "engine/core/HeadlessDriver.h"
#include "engine/core/UtcClock.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"
#include "tests/game/support/GameContentFixture.h"

namespace gametest {

// An engine with the game's content and fresh stores, on a UTC clock the test moves by hand.
class MultiplayerFixture : public GameContentFixture {
 public:
  using Ticks = engine::UtcClock::Ticks;
  static constexpr Ticks Second = engine::UtcClock::kTicksPerSecond;

  explicit MultiplayerFixture(const std::string& scene = "Multiplayer")
      : GameContentFixture(scene), driver(engine, 0.02f) {
    SetUtc(2027, 1, 4, 12);
    engine::UtcClock::Set([this] { return engine::UtcClock::FromTicks(now); });
    engine::UtcClock::SetLocalOffset(std::chrono::seconds(0));
  }

  void SetUtc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    now = engine::UtcClock::Compose({y, mo, d, h, mi, s, 0}).value_or(0);
  }
  // Fractions of a second count: Advance(1.5) adds one and a half times Second, and a part smaller
  // than one tick is cut off.
  void Advance(double seconds) { now += static_cast<Ticks>(seconds * static_cast<double>(Second)); }
  static engine::PreferenceStore& Prefs() { return game::Stores::Prefs(); }

  Ticks now = 0;
  engine::HeadlessDriver driver;
};

}  // namespace gametest
