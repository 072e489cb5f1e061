/*
 * Steps through a store's offers and sells the one shown. Swipe_Counter is the shared state: Step
 * moves it and redraws the price and amount, and BuyShown uses it to pick the offer. A purchase
 * checks the funds, takes the price, adds the amount and then redraws, with both outcomes noted in
 * the transcript. The concrete store supplies the lists, texts and wallets through the virtual
 * methods.
 */
#include "game/economy/CurrencyCarousel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/economy/CurrencyCounter.h"
#include "game/economy/GlobalExpScript.h"
#include "game/economy/GlobalGoldScript.h"

namespace game {

namespace {

void PlayOn(const engine::Ref<engine::GameObject>& object) {
  if (engine::GameObject* go = object.Get()) {
    if (auto* sound = go->GetComponent<PlaySingleAudio>()) sound->SucessSound();
  }
}

}  // namespace

void CurrencyCarousel::Activate_Visual_Store() {
  if (engine::GameObject* panel = StoreFields().panel.Get()) panel->SetActive(true);
}

void CurrencyCarousel::Step(int direction) {
  // Fields holds references, so this local copy still reaches the store's own lists and texts.
  const Fields f = StoreFields();
  const auto count = static_cast<std::int32_t>(f.prices.size());
  if (count == 0) return;
  Swipe_Counter += direction;
  // With 4 offers, a step left from 0 gives -1 and wraps to 3, and a step right from 3 gives 4 and
  // wraps to 0.
  if (Swipe_Counter < 0) Swipe_Counter = count - 1;
  if (Swipe_Counter >= count) Swipe_Counter = 0;
  const auto i = static_cast<std::size_t>(Swipe_Counter);
  if (engine::Text* price = f.priceText.Get()) price->SetText(std::to_string(f.prices[i]));
  if (engine::Text* amount = f.countText.Get()) {
    // An offer without an amount shows a bare "X"; BuyShown refuses to sell it.
    amount->SetText(i < f.amounts.size() ? "X" + std::to_string(f.amounts[i]) : std::string("X"));
  }
}

void CurrencyCarousel::BuyShown() {
  const Fields f = StoreFields();
  // Swipe_Counter is public and may hold any value, so it is checked before it becomes an index.
  // This also covers an empty carousel.
  if (Swipe_Counter < 0 || static_cast<std::size_t>(Swipe_Counter) >= f.prices.size()) return;
  const auto i = static_cast<std::size_t>(Swipe_Counter);
  if (i >= f.amounts.size()) {
    engine::Log::Error("{0}: offer {1} has a price but no amount; not sold", GetGameObject().Name(), Swipe_Counter);
    return;
  }
  const std::int32_t price = f.prices[i];
  const std::int32_t amount = f.amounts[i];
  const bool gold = PaidWith() == Paying::Gold;
  const char* paying = gold ? GlobalGoldScript::Key : GlobalExpScript::Key;
  const std::int32_t balance = Stores::Prefs().GetInt(paying);
  auto& transcript = Transcript::Current();
  // A balance equal to the price is enough. The refusal leaves both wallets untouched.
  if (balance < price) {
    transcript.Add(std::string("Store refused: ") + BoughtWallet() + " X" + std::to_string(amount) + " for " +
                   std::to_string(price) + " " + paying + " (" + std::to_string(balance) + " held)");
    PlayOn(BeepSoundGO);
    return;
  }
  // Spent through the paying counter, which redraws it.
  const engine::Ref<engine::GameObject>& payingObject = gold ? Gold_GO : Global_Silver;
  engine::GameObject* counterObject = payingObject.Get();
  // Exactly one of the three branches takes the price. When the paying object or its counter
  // component is missing, the wallet is still charged, just without a redraw.
  if (gold && counterObject != nullptr && counterObject->GetComponent<GlobalGoldScript>() != nullptr) {
    counterObject->GetComponent<GlobalGoldScript>()->CalcGold(price);
  } else if (!gold && counterObject != nullptr && counterObject->GetComponent<GlobalExpScript>() != nullptr) {
    counterObject->GetComponent<GlobalExpScript>()->CalcSilver(price);
  } else {
    // Widened before the negation, so that the sign change cannot overflow 32 bits.
    CurrencyCounter::AddToWallet(paying, -static_cast<std::int64_t>(price));
  }
  // The wallet is filled before RedrawBought, so a counter redrawn there can read the new balance.
  CurrencyCounter::AddToWallet(BoughtWallet(), amount);
  RedrawBought();
  Stores::Prefs().SetInt("_ChangedData", 1);
  transcript.Add(std::string("Store bought: ") + BoughtWallet() + " X" + std::to_string(amount) + " for " +
                 std::to_string(price) + " " + paying);
  if (auto* sound = GetComponent<PlaySingleAudio>()) sound->SucessSound();
}

}  // namespace game
