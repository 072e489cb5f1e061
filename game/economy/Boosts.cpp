/*
 * Keeps two stores in step: the wallet of unspent boosts and the count applied to the fighter
 * named by "Player1" in that fighter's save file. Applying a boost takes one from the wallet,
 * writes the raised count and then redraws the stats from the saved count. Two routines started by
 * the press handle the button lock and the flash.
 */
#include "game/economy/Boosts.h"

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Wait.h"
#include "engine/data/NumberFormat.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/ui/Text.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/RosterServices.h"
#include "game/common/ShownRecordScreen.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/common/Wallets.h"
#include "game/economy/CurrencyCounter.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

// A notice the player sees, into the transcript as the other pop-ups go.
void ShowPopup(const engine::Ref<engine::GameObject>& panel) {
  if (engine::GameObject* go = panel.Get()) {
    go->SetActive(true);
    Transcript::Current().Add("Pop-up: " + go->Name());
  }
}

void Write(const engine::Ref<engine::Text>& text, float value) {
  if (engine::Text* t = text.Get()) t->SetText(engine::NumberFormat::Format(value, "0"));
}

}  // namespace

void Boosts::RegisterMethods(engine::MethodTable& table) {
  table.Add("CalcBoost", &Boosts::CalcBoost);
  table.Add("Add_Boost_Points", &Boosts::Add_Boost_Points);
  table.Add("CalcAndShow_Boosts", &Boosts::CalcAndShow_Boosts);
}

// An empty result means there is no usable file, and both callers stop on it. The name is checked
// before an address is built from it.
std::string Boosts::AppliedAddress() {
  const std::string player1 = Stores::Prefs().GetString("Player1", "");
  if (player1.empty() || !Stores::ValidSaveName(FighterSaveFile::FileOf(player1))) return {};
  return FighterSaveFile::Address(player1, "Boosts");
}

// Both percentages are taken from the base stat and do not compound: 200 with 3 applied and 5
// permanent gives 200 + 6 + 10 = 216.
float Boosts::Boosted(float stat, std::int32_t applied, std::int32_t permanent) {
  return stat + stat * static_cast<float>(applied) / 100.0f + stat * static_cast<float>(permanent) / 100.0f;
}

void Boosts::Start() {
  CurrentBoost = Wallets::Read(WalletKey);
  ShowWallet();
}

// CurrentBoost takes the balance that AddToWallet returns, so the text follows the stored wallet
// rather than a sum kept here.
void Boosts::CalcBoost(std::int32_t addBoost) {
  CurrentBoost = CurrencyCounter::AddToWallet(WalletKey, addBoost);
  ShowWallet();
}

void Boosts::ShowWallet() {
  const std::string text = std::to_string(CurrentBoost);
  // The text is optional, since a fighter screen may carry this component without a counter of its
  // own; the transcript line is written either way.
  if (auto* own = GetComponent<engine::Text>()) own->SetText(text);
  Transcript::Current().Add(std::string("Counter ") + WalletKey + ": " + text);
}

void Boosts::Add_Boost_Points() {
  const std::string address = AppliedAddress();
  if (address.empty()) {
    // No fighter to apply to: the wallet is left alone rather than spent on nothing.
    engine::Log::Warning("Boosts: \"Player1\" names no fighter save file; no boost applied");
    return;
  }
  auto& saves = Stores::Saves();
  const std::int32_t wallet = Wallets::Read(WalletKey);
  // A missing or unreadable tag counts as no boosts applied.
  const std::int32_t applied = saves.Exists(address) ? saves.LoadInt(address).ValueOr(0) : 0;
  Load_All_Boosts = applied;
  // A press during the lock ends here, before the routines below, so it does not prolong the lock.
  if (locked) return;

  if (wallet <= 0 || applied >= MaxApplied) {
    // The full fighter is tested first, so 10 applied with an empty wallet shows InfoBorder, while
    // 4 applied with an empty wallet shows GetMoreBoostPanel.
    if (applied == MaxApplied) {
      ShowPopup(InfoBorder);
      if (auto* sound = GetComponent<PlaySingleAudio>()) sound->SucessSound();
    } else {
      ShowPopup(GetMoreBoostPanel);
    }
  } else {
    Show(Boost_Flash_Light_GO, true);
    // With 5 in the wallet and 4 applied, the press leaves 4 in the wallet and saves 5 on the
    // fighter.
    ExtraBoosts = applied + 1;
    CalcBoost(-1);
    if (!saves.Save(address, ExtraBoosts)) engine::Log::Error("Boosts: could not write {0}", address);
    // Must follow the save, because the redraw loads the applied count from the file and not from
    // ExtraBoosts.
    CalcAndShow_Boosts();
  }
  StartRoutine(LockPresses());
  StartRoutine(HideFlash());
}

// Without a SelectionScript object the record already held is kept. A screen on the object
// overrides it, even with null, in which case the redraw stops.
FighterStats* Boosts::ShownRecord() const {
  FighterStats* record = Script_Prefab_Player1.Get();
  engine::GameObject* screen = SelectionScript.Get();
  if (screen == nullptr) return record;
  // A later fighter screen on the object replaces an earlier one.
  for (engine::Component* component : screen->Components()) {
    if (const auto* shown = dynamic_cast<const ShownRecordScreen*>(component)) record = shown->ShownFighterRecord();
  }
  return record;
}

void Boosts::CalcAndShow_Boosts() {
  const std::string address = AppliedAddress();
  auto& saves = Stores::Saves();
  if (address.empty() || !saves.Exists(address)) return;
  const std::int32_t applied = saves.LoadInt(address).ValueOr(0);
  // The screen is asked again on each redraw, since the player may have moved to another fighter.
  Script_Prefab_Player1 = ShownRecord();
  const FighterStats* record = Script_Prefab_Player1.Get();
  if (record == nullptr) return;
  const std::int32_t permanent = RosterServices::PermanentBoost(record->Name);

  Write(Health_Text, Boosted(record->Health, applied, permanent));
  Write(Stamina_Text, Boosted(record->Stamina, applied, permanent));
  Write(Power_Text, Boosted(record->Power, applied, permanent));
  Write(Defence_Text, Boosted(record->Defense, applied, permanent));
  Write(Speed_Text, Boosted(record->Speed, applied, permanent));
  // The sum of the stats, then of their applied parts, then of their permanent parts.
  const float stats[] = {record->Health, record->Stamina, record->Power, record->Defense, record->Speed};
  float sum = 0.0f, appliedPart = 0.0f, permanentPart = 0.0f;
  for (float s : stats) {
    sum += s;
    appliedPart += s * static_cast<float>(applied) / 100.0f;
    permanentPart += s * static_cast<float>(permanent) / 100.0f;
  }
  const float total = sum + appliedPart + permanentPart;
  Write(TotalStrength_Text, total);
  Write(TotalStrength_Text2, total);
}

// The button is locked from about 0.1 to 1.1 seconds after the press, whether the boost was
// applied or refused.
engine::Routine Boosts::LockPresses() {
  co_await engine::WaitForSeconds(LockDelay);
  locked = true;
  co_await engine::WaitForSeconds(LockSeconds);
  locked = false;
}

engine::Routine Boosts::HideFlash() {
  co_await engine::WaitForSeconds(FlashSeconds);
  Show(Boost_Flash_Light_GO, false);
}

}  // namespace game
