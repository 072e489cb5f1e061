/*
 * Sells coaches for Gold, one per entry of AllSyles, and remembers ownership as tags in a save
 * file. Start rebuilds Owned_Coach from those tags, and a purchase checks that list, writes the
 * tag, takes the price and updates the scene. AllSyles, Owned_Coach, Coaches and OwnedText share
 * one index, so their order in the scene must agree.
 */
#include "game/economy/BuyCoach.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/Fighting_Styles.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/economy/CurrencyCounter.h"
#include "game/economy/GlobalGoldScript.h"

namespace game {

namespace {

// Lists shorter than AllSyles are tolerated: an index past the end shows nothing.
void Show(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t i, bool shown) {
  if (i < list.size()) {
    if (engine::GameObject* go = list[i].Get()) go->SetActive(shown);
  }
}

}  // namespace

void BuyCoach::RegisterMethods(engine::MethodTable& table) {
  table.Add("Buy_Coach_Store", &BuyCoach::Buy_Coach_Store);
}

void BuyCoach::Start() {
  Owned_Coach.clear();
  auto& saves = Stores::Saves();
  for (std::size_t i = 0; i < AllSyles.size(); ++i) {
    const engine::GameObject* style = AllSyles[i].Get();
    const bool owned = style != nullptr && saves.Exists(Stores::Address(File, style->Name()));
    // An entry is pushed even for a null style, which keeps the indices aligned with AllSyles.
    Owned_Coach.push_back(owned);
    if (owned) MarkOwned(i);
  }
}

void BuyCoach::MarkOwned(std::size_t index) {
  Show(OwnedText, index, true);
  Show(Coaches, index, false);
}

void BuyCoach::Buy_Coach_Store(std::int32_t CoachInt) {
  // Owned_Coach is checked as well because it stays empty until Start has filled it.
  if (CoachInt < 0 || static_cast<std::size_t>(CoachInt) >= AllSyles.size() ||
      static_cast<std::size_t>(CoachInt) >= Owned_Coach.size()) {
    return;
  }
  const auto i = static_cast<std::size_t>(CoachInt);
  const engine::GameObject* style = AllSyles[i].Get();
  const Fighting_Styles* record = style != nullptr ? style->GetComponent<Fighting_Styles>() : nullptr;
  if (record == nullptr) return;
  const std::string name = style->Name();
  auto& prefs = Stores::Prefs();
  auto& transcript = Transcript::Current();
  const std::int32_t gold = prefs.GetInt(GlobalGoldScript::Key);
  // SilverPrice is compared with and charged in Gold. A balance equal to the price is enough.
  if (Owned_Coach[i] || gold < record->SilverPrice) {
    transcript.Add("Coach store refused: " + name +
                   (Owned_Coach[i] ? " (owned)" : " (" + std::to_string(gold) + " Gold held)"));
    Beep();
    return;
  }
  // The coach first, then the Gold: a crash between them leaves a coach unpaid, never Gold lost.
  engine::Log::Info("Save: {0}", name);
  // The style's name serves as both tag and value; Start only asks whether the tag exists.
  if (!Stores::Saves().Save(Stores::Address(File, name), name).Ok()) {
    engine::Log::Error("BuyCoach: {0} could not be written; {1} is not bought", File, name);
    Beep();
    return;
  }
  // Widening before the minus sign keeps the negation from overflowing.
  CurrencyCounter::AddToWallet(GlobalGoldScript::Key, -static_cast<std::int64_t>(record->SilverPrice));
  if (!prefs.Save()) engine::Log::Error("BuyCoach: the Gold could not be written yet; it is kept for the next save");
  if (engine::GameObject* go = GlobalGoldGO.Get()) {
    // Passes 0 because the price has already been taken from the wallet.
    if (auto* counter = go->GetComponent<GlobalGoldScript>()) counter->CalcGold(0);
  }
  if (auto* sound = GetComponent<PlaySingleAudio>()) sound->SucessSound();
  Show(Coaches, i, false);
  // Makes a second press on this coach be refused without waiting for the next Start.
  Owned_Coach[i] = true;
  MarkOwned(i);
  transcript.Add("Coach store bought: " + name + " for " + std::to_string(record->SilverPrice) + " Gold");
}

// Plays the sound on BeepSoundGO, whereas a completed purchase uses the player on this object.
void BuyCoach::Beep() {
  if (engine::GameObject* go = BeepSoundGO.Get()) {
    if (auto* sound = go->GetComponent<PlaySingleAudio>()) sound->SucessSound();
  }
}

}  // namespace game
