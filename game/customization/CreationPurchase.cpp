/*
 * Sells one catalogue item at a time against the wallet preferences. Buy asks PriceOf for a
 * currency and amount, checks ownership and balance, grants the item, and only then takes the
 * money and updates the visible balance. Refusals and sales go to the transcript with both
 * balances, and play the sound the caller supplied.
 */
#include "game/customization/CreationPurchase.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/customization/SkinScript.h"

namespace game {

namespace {

// The bar labels its silver text "Coins", so "Silver" maps to that and anything else to "Gold". A
// missing bar or text only skips the display; the stored balance is already written.
void ShowBalance(const char* currency, std::int32_t balance) {
  engine::GameObject* bar = engine::GameObject::Find("All_GlobalPoints_Prefab");
  if (bar == nullptr) return;
  const char* label = std::string(currency) == "Silver" ? "Coins" : "Gold";
  engine::Transform* display = TransformDeepChildExtension::FindDeepChild(bar->GetTransform(), label);
  engine::Text* text = display != nullptr ? display->GetGameObject().GetComponent<engine::Text>() : nullptr;
  if (text != nullptr) text->SetText(std::to_string(balance));
}

std::string Balances() {
  engine::PreferenceStore& prefs = Stores::Prefs();
  return "Silver " + std::to_string(prefs.GetInt("Silver", 0)) + ", Gold " + std::to_string(prefs.GetInt("Gold", 0));
}

}  // namespace

// Silver wins when both prices are set: Silver 200 with Gold 50 sells for 200 Silver, and Silver 0
// with Gold 50 for 50 Gold.
std::optional<CreationPurchase::Price> CreationPurchase::PriceOf(const SkinScript& item) {
  if (item.Silver_PriceInt != 0) return Price{"Silver", item.Silver_PriceInt};
  if (item.Gold_PriceInt != 0) return Price{"Gold", item.Gold_PriceInt};
  return std::nullopt;
}

void CreationPurchase::Play(PlaySingleAudio* sound) {
  if (sound == nullptr) return;
  sound->SucessSound();
  Transcript::Current().Add("Sound: " + (sound->SoundFile ? sound->SoundFile->Name() : std::string("(none)")));
}

bool CreationPurchase::Buy(const SkinScript& item, CosmeticCatalogue::Kind kind, PlaySingleAudio* success,
                           PlaySingleAudio* denied) {
  const std::optional<Price> price = PriceOf(item);
  if (!price) return false;
  Transcript& transcript = Transcript::Current();
  // Ownership is tested before the balance, so an owned item is never charged for twice.
  if (CosmeticCatalogue::HasEntry(kind, item.NameString)) {
    transcript.Add("Purchase refused: " + item.NameString + " is owned already (" + Balances() + ")");
    Play(denied);
    return false;
  }
  const std::int32_t balance = Stores::Prefs().GetInt(price->currency, 0);
  // An exact balance is enough: 100 against a price of 100 passes and leaves 0.
  if (balance < price->amount) {
    transcript.Add("Purchase refused: " + item.NameString + " costs " + std::to_string(price->amount) + " " +
                   price->currency + " (" + Balances() + ")");
    Play(denied);
    return false;
  }
  // The grant comes before the deduction, so a failed grant costs the player nothing.
  if (!CosmeticCatalogue::Grant(kind, item.NameString)) return false;
  Stores::Prefs().SetInt(price->currency, balance - price->amount);
  transcript.Add("Bought " + item.NameString + " for " + std::to_string(price->amount) + " " + price->currency + " (" +
                 Balances() + ")");
  Play(success);
  ShowBalance(price->currency, balance - price->amount);
  return true;
}

}  // namespace game
