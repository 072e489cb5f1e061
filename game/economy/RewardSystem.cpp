/*
 * Runs a daily reward streak kept in a save file: OpenPanel loads the claim count and last claim
 * time, takes the local time as ActiveDateTime, and compares calendar days to unlock a claim, wait
 * or restart the run. ClaimReward pays and writes the wallets before it records the claim, while a
 * routine hides the banner after a delay. ClaimedRewardsCount is both the number of days claimed
 * and the zero-based index of the next one. Checking, claiming and resetting all read
 * ActiveDateTime, so it must be set before them.
 */
#include "game/economy/RewardSystem.h"

#include <string>

#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Wait.h"
#include "engine/data/DateTimeText.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/economy/Boosts.h"
#include "game/economy/CurrencyCounter.h"
#include "game/economy/GlobalGoldScript.h"
#include "game/economy/Unboxing.h"

namespace game {

namespace {

using engine::UtcClock;

std::string Address(const char* tag) {
  return Stores::Address(RewardSystem::File, tag);
}

// Turns the zero-based index into the number shown in the transcript: 0 gives "day 1".
std::string Day(std::int32_t day) {
  return "day " + std::to_string(day + 1);
}

}  // namespace

const std::vector<std::string>& RewardSystem::DateFormats() {
  static const std::vector<std::string> patterns = {"M/d/yyyy h:mm:ss tt",
                                                    "M/d/yyyy h:mm tt",
                                                    "MM/dd/yyyy hh:mm:ss",
                                                    "M/d/yyyy h:mm:ss",
                                                    "M/d/yyyy hh:mm tt",
                                                    "M/d/yyyy hh tt",
                                                    "M/d/yyyy h:mm",
                                                    "M/d/yyyy h:mm",
                                                    "MM/dd/yyyy hh:mm",
                                                    "M/dd/yyyy hh:mm",
                                                    "ddd, dd MMM yyyy HH:mm:ss 'GMT'",
                                                    "dd MMM yyyy HH:mm:ss 'GMT'",
                                                    "ddd, dd MMM yyyy HH:mm:ss",
                                                    "dd MMM yyyy HH:mm:ss"};
  return patterns;
}

// Gold grows by 50 a day, so index 2, when below BoxDay, gives 50 * 3 = 150. BoxDay itself gives 0
// because ClaimReward draws that day's gold from the box.
std::int32_t RewardSystem::GoldOfDay(std::int32_t day) {
  return day >= 0 && day < BoxDay ? 50 * (day + 1) : 0;
}

void RewardSystem::RegisterMethods(engine::MethodTable& table) {
  table.Add("ClaimReward", &RewardSystem::ClaimReward);
  table.Add("CheckForAvailableReward", &RewardSystem::CheckForAvailableReward);
  table.Add("ResetRewards", &RewardSystem::ResetRewards);
  table.Add("SaveRSData", &RewardSystem::SaveRSData);
  table.Add("LoadRSData", &RewardSystem::LoadRSData);
  table.Add("AddOneDay", &RewardSystem::AddOneDay);
  table.Add("OpenPanel", &RewardSystem::OpenPanel);
}

// Text that fits no pattern in dateFmt becomes tick 0 and raises no error.
UtcClock::Ticks RewardSystem::ReadBack(const std::string& text) const {
  return engine::DateTimeText::ParseExact(text, dateFmt).value_or(0);
}

void RewardSystem::OpenPanel() {
  // Both sides of the comparison are refreshed before the check: the stored claim first, then the
  // present time. Using local time makes the day turn at the player's own midnight.
  LoadRSData();
  ActiveDateTime = UtcClock::ToLocal(UtcClock::NowTicks());
  CheckForAvailableReward();
}

// An index past the buttons is ignored. That also covers a negative day from ClaimReward, whose
// cast turns it into a very large unsigned value.
void RewardSystem::SetButtonText(std::size_t day, const std::string& text, bool interactable) {
  if (day >= Claim_RewardButtons.size()) return;
  engine::Button* button = Claim_RewardButtons[day].Get();
  if (button == nullptr) return;
  button->SetInteractable(interactable);
  if (auto* label = button->GetGameObject().GetComponentInChildren<engine::Text>(true)) label->SetText(text);
}

void RewardSystem::CheckForAvailableReward() {
  // Every button starts out disabled, and Unlock later enables at most one. With a count of 2,
  // buttons 0 and 1 read "Claimed" and the rest are blank.
  for (std::size_t i = 0; i < Claim_RewardButtons.size(); ++i) {
    SetButtonText(i, static_cast<std::int32_t>(i) < ClaimedRewardsCount ? "Claimed" : "", false);
  }
  // Times of day are dropped, so a claim at 23:50 on the 3rd can be followed by one at 00:10 on
  // the 4th. From the 5th on, the run restarts.
  const UtcClock::Ticks today = UtcClock::Date(ActiveDateTime);
  const UtcClock::Ticks lastDay = UtcClock::Date(LastClaimedRewardDateTime);
  // AddDays may give no value, so both results are tested before they are dereferenced.
  const auto dayAfter = UtcClock::AddDays(lastDay, 1);
  const auto twoAfter = UtcClock::AddDays(lastDay, 2);
  if (twoAfter && today >= *twoAfter) {
    if (UseDebugOutput) engine::Log::Error("User not Claimed the Reward or Logged in Every Day! Reseting Rewards.");
    ResetRewards();
    return;
  }
  // A second look on the day of the last claim, a clock set back, or a full run all fall through
  // to "nothing to claim".
  if (dayAfter && today == *dayAfter && ClaimedRewardsCount < MaxRewardsCount) {
    Unlock(ClaimedRewardsCount);
    if (engine::GameObject* banner = ShowBannerGO.Get()) banner->SetActive(true);
    Transcript::Current().Add("Daily reward: " + Day(ClaimedRewardsCount) + " can be claimed");
    return;
  }
  Transcript::Current().Add("Daily reward: nothing to claim today");
}

void RewardSystem::Unlock(std::int32_t day) {
  const auto index = static_cast<std::size_t>(day);
  if (index < Claim_RewardButtons.size()) {
    if (engine::Button* button = Claim_RewardButtons[index].Get()) button->SetInteractable(true);
  }
  const engine::Color gold{0.78039217f, 0.6313726f, 0.2627451f, 0.5f};
  // All labels are dimmed to half opacity before the current day's is raised to full; in the other
  // order this loop would dim it again.
  for (const auto& object : Gold_text) {
    if (auto* text = object ? object->GetComponent<engine::Text>() : nullptr) text->SetColor(gold);
  }
  if (index < Gold_text.size() && Gold_text[index]) {
    if (auto* text = Gold_text[index]->GetComponent<engine::Text>()) text->SetColor({gold.r, gold.g, gold.b, 1.0f});
  }
  if (index < DummyBtnsGOs.size()) {
    if (engine::GameObject* dummy = DummyBtnsGOs[index].Get()) dummy->SetActive(true);
  }
}

// DayNumber selects the amount, while the count simply advances by one. When the run is already
// full nothing is paid, and ResetRewards redraws the buttons, clearing the "Claimed" text set
// first.
void RewardSystem::ClaimReward(std::int32_t DayNumber) {
  SetButtonText(static_cast<std::size_t>(DayNumber), "Claimed", false);
  if (ClaimedRewardsCount >= MaxRewardsCount) {
    Transcript::Current().Add("Daily reward: the run is over; it starts again");
    ResetRewards();
    return;
  }
  ++ClaimedRewardsCount;
  // What the player gets is written first: a crash after it leaves the claim open, never a
  // claim recorded and not paid.
  std::int32_t gold = GoldOfDay(DayNumber);
  std::int32_t abillityPoints = 0;
  std::int32_t boosts = 0;
  if (DayNumber == BoxDay) {
    const Unboxing::Amounts box = Unboxing::DrawRandomAmounts();
    gold = box.gold;
    abillityPoints = box.abillityPoints;
    boosts = box.boosts;
    CurrencyCounter::AddToWallet("AbillityPoints", abillityPoints);
    CurrencyCounter::AddToWallet(Boosts::WalletKey, boosts);
  }
  if (gold != 0) CurrencyCounter::AddToWallet(GlobalGoldScript::Key, gold);
  Transcript::Current().Add("Daily reward: " + Day(DayNumber) + " claimed, " + std::to_string(gold) + " Gold" +
                            (DayNumber == BoxDay ? ", " + std::to_string(abillityPoints) + " ability points, " +
                                                       std::to_string(boosts) + " boosts"
                                                 : std::string()));
  // Returning here skips SaveRSData, so the save file keeps its earlier count and date.
  if (!Stores::Prefs().Save()) {
    engine::Log::Error("RewardSystem: the wallets could not be written; the claim is not recorded");
    Beep();
    return;
  }
  StartRoutine(CloseClaim(DayNumber, gold, abillityPoints, boosts));
  if (engine::GameObject* go = GlobalGoldGO.Get()) {
    if (auto* counter = go->GetComponent<GlobalGoldScript>()) counter->CalcGold(0);
  }
  Last_ClaimedRewardDateTimeString = engine::DateTimeText::Format(ActiveDateTime, dateFmt.front());
  // Parsing the text just formatted gives memory the same value that LoadRSData will later read,
  // limited to the precision of the first pattern.
  LastClaimedRewardDateTime = ReadBack(Last_ClaimedRewardDateTimeString);
  SaveRSData();
}

// The amounts are taken by value because the routine resumes after ClaimReward has returned.
engine::Routine RewardSystem::CloseClaim(std::int32_t day, std::int32_t gold, std::int32_t abillityPoints,
                                         std::int32_t boosts) {
  co_await engine::WaitForSeconds(BoxDelay);
  if (day == BoxDay) {
    if (engine::GameObject* go = UnboxingGO.Get()) {
      if (auto* box = go->GetComponent<Unboxing>()) {
        // Hands over the amounts already paid instead of drawing again, so the box matches the
        // wallets.
        box->ShowPaid({gold, abillityPoints, boosts});
      } else {
        go->SetActive(true);
      }
    }
  }
  if (engine::GameObject* banner = ShowBannerGO.Get()) banner->SetActive(false);
}

// Counts the present day as the last claim, so the new run's first reward opens on the next
// calendar day. This also ends the mutual call with CheckForAvailableReward: its two-day test
// cannot hold again when both dates are the same.
void RewardSystem::ResetRewards() {
  Stores::Saves().DeleteFile(File);
  ClaimedRewardsCount = 0;
  Last_ClaimedRewardDateTimeString = engine::DateTimeText::Format(ActiveDateTime, dateFmt.front());
  LastClaimedRewardDateTime = ActiveDateTime;
  Transcript::Current().Add("Daily reward: a new run starts");
  CheckForAvailableReward();
  if (engine::GameObject* banner = ShowBannerGO.Get()) banner->SetActive(false);
  SaveRSData();
}

bool RewardSystem::Save() {
  // The marker, count and date go into one batch with a single commit, since LoadRSData needs all
  // three to accept the file.
  auto batch = Stores::Saves().BeginBatch(File);
  batch.Save(MarkerTag, Marker)
      .Save(CountTag, ClaimedRewardsCount)
      .Save(LastClaimTag, Last_ClaimedRewardDateTimeString);
  return batch.Commit().Ok();
}

void RewardSystem::SaveRSData() {
  if (!Save()) {
    engine::Log::Error("Reward System Data Save Failed: {0} could not be written.", File);
    Beep();
    return;
  }
  if (UseDebugOutput) engine::Log::Info("Reward System Data Save Done.");
}

// Values are read into locals and copied to the members only after every check passes, so a
// rejected file changes none of them.
void RewardSystem::LoadRSData() {
  auto& saves = Stores::Saves();
  if (!saves.Exists(Address(MarkerTag))) {
    // No file yet: a fresh run.
    engine::Log::Info("Reward System Save File not Found: a new daily run");
    return;
  }
  auto count = saves.LoadInt(Address(CountTag));
  auto last = saves.LoadString(Address(LastClaimTag));
  if (!count || !last) {
    engine::Log::Warning("RewardSystem: {0} is incomplete; a new daily run", File);
    return;
  }
  // A count equal to MaxRewardsCount is valid: it is a finished run waiting to restart.
  if (count.Value() < 0 || count.Value() > MaxRewardsCount) {
    engine::Log::Warning("RewardSystem: stored count {0} is outside 0 to {1}; a new daily run", count.Value(),
                         MaxRewardsCount);
    return;
  }
  ClaimedRewardsCount = count.Value();
  Last_ClaimedRewardDateTimeString = last.Value();
  LastClaimedRewardDateTime = ReadBack(Last_ClaimedRewardDateTimeString);
  if (UseDebugOutput) {
    engine::Log::Info("Last Claimed Reward DateTime: {0}", Last_ClaimedRewardDateTimeString);
    engine::Log::Info("Reward System Data Loading Done.");
  }
}

// Moves only the in-memory clock, to the next midnight: 15:30 on the 3rd becomes 00:00 on the 4th.
// OpenPanel puts the real time back.
void RewardSystem::AddOneDay() {
  if (!engine::BuildInfo::IsDevelopmentBuild()) return;
  if (auto next = UtcClock::AddDays(UtcClock::Date(ActiveDateTime), 1)) ActiveDateTime = *next;
  CheckForAvailableReward();
}

void RewardSystem::Beep() {
  if (PlaySingleAudio* beep = BeepSound.Get()) beep->SucessSound();
}

}  // namespace game
