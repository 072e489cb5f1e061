/*
 * Draws the lobby panel from stored keys and the fighter's save file, without contacting the
 * server. Start does the full drawing once: it consumes the one-shot requests, prepares the
 * energy, then shows the record and the streak. After that, CheckSlots is called through the
 * energy listener, which is registered only while the component is enabled, and Update refreshes
 * the countdown alone. The preference store is the shared state, so a change to energy, streak or
 * belts has to be stored before the matching method is called.
 */
#include "game/multiplayer/MultiplayerStats.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/UtcClock.h"
#include "engine/data/NumberFormat.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/CooldownTimer.h"
#include "game/common/FighterStats.h"
#include "game/common/Stores.h"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

// The multiplayer fighter's save file, named by its template's record.
std::string FighterFile() {
  const FighterStats* record = engine::Resources::Load<FighterStats>(MultiplayerStats::FighterTemplate);
  // Falls back to the default name when the template cannot be loaded or its Name is empty, so the
  // result is not a bare ".txt".
  return (record != nullptr && !record->Name.empty() ? record->Name : std::string("My_Multiplayer_Fighter")) + ".txt";
}

// A value that cannot be loaded counts as 0, so a fighter without a record shows "-" for its
// totals instead of an error.
int SavedInt(const std::string& file, const std::string& tag) {
  auto value = Stores::Saves().LoadInt(Stores::Address(file, tag));
  return value ? value.Value() : 0;
}

}  // namespace

// Same steps as MultiplayerOnlineStats::WinRate but without decimals: 1 win and 2 losses give
// 33.33, shown as "33%".
std::string MultiplayerStats::WholePercent(int wins, int losses) {
  const long long fights = static_cast<long long>(wins) + losses;
  if (fights == 0) return "-";
  const float rate = static_cast<float>(wins) / static_cast<float>(fights) * 100.0f;
  return engine::NumberFormat::Format(rate, "0.") + "%";
}

// The listener goes through a Ref, so a call that comes after this component is gone does nothing.
// The returned handle is kept because OnDisable needs it to unregister.
void MultiplayerStats::OnEnable() {
  engine::Ref<MultiplayerStats> self = this;
  energyListener_ = CooldownTimer::AddEnergyChangedListener([self] {
    if (MultiplayerStats* stats = self.Get()) stats->CheckSlots();
  });
}

void MultiplayerStats::OnDisable() {
  CooldownTimer::RemoveEnergyChangedListener(energyListener_);
  energyListener_ = -1;
}

void MultiplayerStats::Start() {
  engine::PreferenceStore& prefs = Stores::Prefs();
  // One-shot requests that open a part of the panel.
  if (prefs.GetInt("ShowMPAbillity") == 1) {
    SetActive(mpAbilityBorder, true);
    SetText(mpAbilityBorderText, std::to_string(prefs.GetInt("ShowMpAbilityAmount")));
    prefs.SetInt("ShowMPAbillity", 0);
  }
  if (prefs.GetInt("MP_STORE") == 1) {
    SetActive(storePanel, true);
    prefs.SetInt("MP_STORE", 0);
  }
  if (prefs.GetInt("MP_TRAIN") == 1) {
    SetActive(trainPanel, true);
    prefs.SetInt("MP_TRAIN", 0);
  }
  // A first visit starts with full energy. This comes before the refresh and CheckSlots so that
  // both work from the filled value.
  if (prefs.GetInt("FirstTimeEnergy") == 0) {
    prefs.SetInt(CooldownTimer::EnergyKey, CooldownTimer::MaxEnergy);
    prefs.SetInt("FirstTimeEnergy", 1);
  }
  CooldownTimer::RefreshEnergy();
  CheckSlots();
  const std::string file = FighterFile();
  const int wins = SavedInt(file, "Multiplayer_Wins");
  const int losses = SavedInt(file, "Multiplayer_Loses");
  const long long fights = static_cast<long long>(wins) + losses;
  SetText(LoosesText, std::to_string(losses));
  SetText(Wins_Text, std::to_string(wins));
  SetText(TotalFights_Text, fights == 0 ? "-" : std::to_string(fights));
  SetText(Percentage_Text, WholePercent(wins, losses));
  CheckWinStreakSlots();
  CheckSlots();
}

// Reads the energy afresh and lights the squares from the left: with 3 bars, squares 0, 1 and 2
// are on and the rest are off. The start button follows the same number, so it cannot be pressed
// at 0.
void MultiplayerStats::CheckSlots() {
  fightEnergy = Stores::Prefs().GetInt(CooldownTimer::EnergyKey);
  for (std::size_t i = 0; i < energySquares.size(); ++i) {
    SetActive(energySquares[i], static_cast<int>(i) < fightEnergy);
  }
  if (engine::GameObject* start = startFightBtn.Get()) {
    if (auto* button = start->GetComponent<engine::Button>()) {
      button->SetEnabled(fightEnergy > 0);
      button->SetInteractable(fightEnergy > 0);
    }
  }
}

void MultiplayerStats::CheckWinStreakSlots() {
  engine::PreferenceStore& prefs = Stores::Prefs();
  winStreak = prefs.GetInt("MultiplayerWinStreak");
  SetText(wonBeltsText, std::to_string(prefs.GetInt("Multiplayer_WonBelts")));
  // Slots are only switched on here: a streak of 4 lights slots 0 to 3 and leaves the others as
  // they were.
  for (std::size_t i = 0; i < winStreaks.size(); ++i) {
    if (static_cast<int>(i) < winStreak) SetActive(winStreaks[i], true);
  }
  // The belt look needs a streak of exactly 10; at 9 or 11 the normal icon, text and ring are
  // shown.
  const bool belt = winStreak == BeltFightStreak;
  SetActive(beltFightBG, belt);
  SetActive(beltIcon, !belt);
  SetActive(beltbiggerIcon, belt);
  SetActive(beltStreakText, !belt);
  if (engine::GameObject* start = startFightBtn.Get()) {
    if (auto* image = start->GetComponent<engine::Image>()) image->SetSprite(belt ? beltRing : normalRing);
  }
}

// Does not redraw by itself; the squares are left to the listener set in OnEnable.
void MultiplayerStats::GetEnergySlot(int count) {
  CooldownTimer::AddEnergy(count);
}

// Polls four times a second on unscaled time, so slowed or paused game time does not hold up the
// countdown. The text is rewritten only when the second changes; the stored value begins at -1, so
// a first reading of 0 is still shown.
void MultiplayerStats::Update() {
  const double now = engine::Time::UnscaledTime();
  if (now < nextCooldownCheck) return;
  nextCooldownCheck = now + CooldownPollSeconds;
  const int seconds = CooldownTimer::SecondsUntilNextBar();
  if (seconds == shownCooldownSeconds) return;
  shownCooldownSeconds = seconds;
  SetText(energyCooldownCounter, engine::UtcClock::Span(seconds));
}

}  // namespace game
