/*
 * Keeps an energy count and the UTC time of the next bar in the preferences, and works out from
 * the clock how many bars came due, so time away from the game counts too. Spending, adding and
 * reading the seconds left go through Refresh first, which brings both values up to date. The live
 * component supplies the cooldown length and refreshes on scene loads and after a pause; without
 * one, the static methods use the default length.
 */
#include "game/common/CooldownTimer.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"

namespace game {

namespace {

using engine::UtcClock;

struct CooldownTimerState {
  engine::Ref<CooldownTimer> instance;
  // Ids only grow, so the map's order is the order of subscription.
  std::map<int, std::function<void()>> listeners;
  int nextListener = 1;
};

CooldownTimerState& State() {
  return engine::Engine::CurrentService<CooldownTimerState>();
}

int ReadCount() {
  engine::PreferenceStore& prefs = Stores::Prefs();
  const int stored = prefs.GetInt(CooldownTimer::EnergyKey, 0);
  const int count = std::clamp(stored, 0, CooldownTimer::MaxEnergy);
  // A stored count outside the range is repaired in place: -3 is written back as 0.
  if (count != stored) prefs.SetInt(CooldownTimer::EnergyKey, count);
  return count;
}

CooldownTimer::Ticks CooldownTicks() {
  return static_cast<CooldownTimer::Ticks>(CooldownTimer::CooldownSeconds()) * UtcClock::kTicksPerSecond;
}

}  // namespace

CooldownTimer* CooldownTimer::Instance() {
  return State().instance.Get();
}

int CooldownTimer::CooldownSeconds() {
  const CooldownTimer* timer = Instance();
  return timer != nullptr && timer->cooldownAmount > 0 ? timer->cooldownAmount : DefaultCooldownSeconds;
}

bool CooldownTimer::TryLoadNextBar(Ticks& nextBarUtc) {
  engine::PreferenceStore& prefs = Stores::Prefs();
  // A value of another kind counts as missing, so Refresh starts a new cooldown. On false the
  // output is left untouched.
  if (prefs.KindOf(NextBarKey) != engine::PreferenceKind::Long) return false;
  const Ticks stored = prefs.GetLong(NextBarKey, 0);
  if (stored <= 0 || stored > UtcClock::kMaxTicks) return false;
  nextBarUtc = stored;
  return true;
}

void CooldownTimer::SaveNextBar(Ticks nextBarUtc) {
  Stores::Prefs().SetLong(NextBarKey, nextBarUtc);
}

int CooldownTimer::Refresh(Ticks& nextBarUtc) {
  const int count = ReadCount();
  if (count == MaxEnergy) {
    // At the cap no cooldown runs, and 0 stands for "no next bar".
    nextBarUtc = 0;
    return count;
  }
  const Ticks now = UtcClock::NowTicks();
  const Ticks cooldown = CooldownTicks();
  // Missing, out of range, or more than one cooldown ahead (the clock was set back).
  if (!TryLoadNextBar(nextBarUtc) || nextBarUtc - now > cooldown) {
    nextBarUtc = now + cooldown;
    SaveNextBar(nextBarUtc);
  }
  if (now < nextBarUtc) return count;
  // The bar due at the stored time and every whole cooldown after it; bars over the cap are lost.
  const Ticks bars = (now - nextBarUtc) / cooldown + 1;
  const int newCount = static_cast<int>(std::min<Ticks>(MaxEnergy, count + bars));
  // Moving on by whole cooldowns keeps the partial progress. With a 600 s cooldown and a bar due
  // 1500 s ago, 1500 / 600 + 1 = 3 bars are granted and the time moves 1800 s, leaving 300 s to
  // wait.
  nextBarUtc += bars * cooldown;
  Stores::Prefs().SetInt(EnergyKey, newCount);
  SaveNextBar(nextBarUtc);
  // Both values are stored before the event, so a listener that refreshes again finds nothing due
  // and does not grant the bars twice.
  RaiseEnergyChanged();
  return newCount;
}

int CooldownTimer::RefreshEnergy() {
  Ticks next = 0;
  return Refresh(next);
}

int CooldownTimer::SecondsUntilNextBar() {
  Ticks next = 0;
  if (Refresh(next) == MaxEnergy) return CooldownSeconds();
  const Ticks left = next - UtcClock::NowTicks();
  // Rounds up, so 0.2 s left shows as 1 and 0 appears only once the bar is due.
  const Ticks seconds = (left + UtcClock::kTicksPerSecond - 1) / UtcClock::kTicksPerSecond;
  return static_cast<int>(std::clamp<Ticks>(seconds, 0, CooldownSeconds()));
}

bool CooldownTimer::SpendEnergy() {
  Ticks next = 0;
  const int count = Refresh(next);
  if (count == 0) return false;
  // Leaving the cap starts a full cooldown from now. Below the cap one is already running and
  // keeps its time.
  if (count == MaxEnergy) SaveNextBar(UtcClock::NowTicks() + CooldownTicks());
  Stores::Prefs().SetInt(EnergyKey, count - 1);
  RaiseEnergyChanged();
  return true;
}

void CooldownTimer::AddEnergy(int amount) {
  Ticks next = 0;
  const int count = Refresh(next);
  // The sum is taken in 64 bits so that a large amount cannot overflow before the clamp.
  const auto sum = static_cast<std::int64_t>(count) + amount;
  Stores::Prefs().SetInt(EnergyKey, static_cast<int>(std::clamp<std::int64_t>(sum, 0, MaxEnergy)));
  RaiseEnergyChanged();
}

int CooldownTimer::AddEnergyChangedListener(std::function<void()> listener) {
  CooldownTimerState& state = State();
  const int id = state.nextListener++;
  state.listeners.emplace(id, std::move(listener));
  return id;
}

void CooldownTimer::RemoveEnergyChangedListener(int id) {
  State().listeners.erase(id);
}

void CooldownTimer::RaiseEnergyChanged() {
  // A listener may subscribe or unsubscribe while the event runs.
  std::vector<int> ids;
  for (const auto& entry : State().listeners) ids.push_back(entry.first);
  for (int id : ids) {
    auto& listeners = State().listeners;
    auto it = listeners.find(id);
    // A listener removed by an earlier one is skipped, and one added during the event waits for
    // the next.
    if (it == listeners.end()) continue;
    // The copy keeps the function alive if the listener removes itself while it runs.
    std::function<void()> call = it->second;
    if (call) call();
  }
}

std::optional<CooldownTimer::Ticks> CooldownTimer::LegacyDateToUtc(std::int64_t binary) {
  const auto bits = static_cast<std::uint64_t>(binary);
  // The low 62 bits hold the ticks; the top two tell which kind of time they count.
  const Ticks ticks = static_cast<Ticks>(bits & 0x3FFF'FFFF'FFFF'FFFFull);
  if (ticks > UtcClock::kMaxTicks) return std::nullopt;
  // Bit 63: a local time whose ticks count the UTC instant; 01: UTC; 00: the device's local time.
  if ((bits >> 63) != 0 || (bits >> 62) == 1) return ticks;
  return UtcClock::ToUtc(ticks);
}

void CooldownTimer::MigrateLegacySave() {
  engine::PreferenceStore& prefs = Stores::Prefs();
  if (!prefs.HasKey(LegacyDateKey)) return;
  // A next-bar time already stored wins over the old save.
  if (!prefs.HasKey(NextBarKey)) {
    const std::string text = prefs.GetString(LegacyDateKey);
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // The whole text must be a number: "123x" is rejected.
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) {
      const int seconds = std::clamp(prefs.GetInt(LegacyCounterKey, 0), 0, CooldownSeconds());
      const std::optional<Ticks> utc = LegacyDateToUtc(binary);
      if (utc) {
        // The old save holds a date and the seconds that were left then: 12:00:00 with 90 s gives
        // 12:01:30.
        const Ticks next = *utc + static_cast<Ticks>(seconds) * UtcClock::kTicksPerSecond;
        if (next <= UtcClock::kMaxTicks) SaveNextBar(next);
      }
    }
  }
  // The old keys go even when unreadable, so the migration is not tried again.
  prefs.DeleteKey(LegacyDateKey);
  prefs.DeleteKey(LegacyCounterKey);
}

void CooldownTimer::Awake() {
  CooldownTimerState& state = State();
  if (CooldownTimer* live = state.instance.Get(); live != nullptr && live != this) {
    // A second timer removes its whole game object and leaves the first in charge.
    engine::Object::Destroy(&GetGameObject());
    return;
  }
  // Set before the migration, which reads this component's cooldown length through Instance.
  state.instance = this;
  engine::SceneManager::DontDestroyOnLoad(&GetGameObject());
  sceneLoadedListener_ = engine::SceneManager::AddSceneLoadedListener(
      [](const engine::Scene&, engine::LoadSceneMode) { RefreshEnergy(); });
  // Must come before the refresh, which could store a new next-bar time and so make the old date
  // ignored.
  MigrateLegacySave();
  RefreshEnergy();
}

void CooldownTimer::OnDestroy() {
  CooldownTimerState& state = State();
  // A duplicate being destroyed must not clear the live timer's registration.
  if (state.instance.Get() != this) return;
  engine::SceneManager::RemoveSceneLoadedListener(sceneLoadedListener_);
  sceneLoadedListener_ = -1;
  state.instance = {};
}

void CooldownTimer::OnApplicationPause(bool paused) {
  if (!paused) RefreshEnergy();
}

}  // namespace game
