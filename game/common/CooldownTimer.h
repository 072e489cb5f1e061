#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/UtcClock.h"

namespace game {

// Fight energy: at most five bars; a spent bar comes back one cooldown after the previous one,
// counted on the UTC wall clock, also while the app is closed. The state lives in two
// preference keys, so the static operations work with or without the component. The component
// is the one kept instance (a second copy destroys itself): it holds the cooldown, refreshes
// on every scene load and resume, and migrates the older save form once.
class CooldownTimer : public engine::Component {
 public:
  using Ticks = engine::UtcClock::Ticks;

  static constexpr int MaxEnergy = 5;
  static constexpr int DefaultCooldownSeconds = 900;
  static constexpr const char* EnergyKey = "Multiplayer_FightEnergy";
  static constexpr const char* NextBarKey = "Multiplayer_NextEnergyBarUtc";
  static constexpr const char* LegacyCounterKey = "RemainingCooldownCounter";
  static constexpr const char* LegacyDateKey = "RemainingCooldownCounterDate";

  // Seconds per bar; 0 or less means the default.
  int cooldownAmount = DefaultCooldownSeconds;

  // The live component of this engine, or null.
  static CooldownTimer* Instance();
  // Credits the bars that fell due; the count.
  static int RefreshEnergy();
  // The full cooldown at five bars, else the whole seconds (rounded up) to the next bar.
  static int SecondsUntilNextBar();
  // False at 0 bars (nothing changes).
  static bool SpendEnergy();
  // Clamped to 0..5; the event is raised even when nothing changed.
  static void AddEnergy(int amount);
  static int CooldownSeconds();

  // The energy-changed event, per engine; raised synchronously inside the operation.
  static int AddEnergyChangedListener(std::function<void()> listener);
  static void RemoveEnergyChangedListener(int id);

  // The converted legacy date as UTC ticks; empty for an unknown form or a tick count out of range.
  static std::optional<Ticks> LegacyDateToUtc(std::int64_t binary);

  void MigrateLegacySave();

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  static int Refresh(Ticks& nextBarUtc);
  static bool TryLoadNextBar(Ticks& nextBarUtc);
  static void SaveNextBar(Ticks nextBarUtc);
  static void RaiseEnergyChanged();

  int sceneLoadedListener_ = -1;
};

}  // namespace game
