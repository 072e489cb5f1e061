/*
 * Runs a shop over one kind of cosmetic: Start filters the catalogue into Offers, Step moves
 * Cursor through them and shows one, and Buy sells the one at Cursor. Cursor and Offers are the
 * shared state, and each sale removes an entry and moves the cursor on. The derived store supplies
 * the rules, the preview and what happens after the list is built. When too few offers remain, the
 * page switches to its sold-out objects.
 */
#include "game/customization/CosmeticStore.h"

#include "engine/audio/AudioClip.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/customization/CreationPurchase.h"

namespace game {

namespace {

void SetActive(engine::Component* component, bool active) {
  if (component != nullptr) component->GetGameObject().SetActive(active);
}

std::string Balances() {
  engine::PreferenceStore& prefs = Stores::Prefs();
  return "Silver " + std::to_string(prefs.GetInt("Silver", 0)) + ", Gold " + std::to_string(prefs.GetInt("Gold", 0));
}

}  // namespace

std::string CosmeticStore::Name() const {
  return CosmeticCatalogue::Of(StoreRules().kind).folder;
}

bool CosmeticStore::Offered(const SkinScript& item) {
  const Rules& rules = StoreRules();
  if (rules.skipsEmptyName && item.NameString.empty()) return false;
  // SavedString is a member and changes only when an item has an entry. If "Red" is owned and the
  // next item "Blue" has no entry, "Blue" is still compared with "Red" and stays on offer.
  if (const std::optional<std::string> entry = CosmeticCatalogue::Entry(rules.kind, item.NameString)) {
    SavedString = *entry;
  }
  if (item.AvaibleByStart || item.NameString == SavedString) return false;
  if (rules.testsNotInStore && item.NotInStore) return false;
  if (rules.matchesMuayThai && item.MuayThai != MuayThaiBool) return false;
  return true;
}

void CosmeticStore::Start() {
  Offers.clear();
  for (SkinScript* item : CosmeticCatalogue::Items(StoreRules().kind)) {
    if (Offered(*item)) Offers.emplace_back(item);
  }
  // The list is complete before AfterBuild runs, since a store may step through it there. The mode
  // file is read only when it exists; without it the mode counts as not multiplayer.
  const bool multiplayer = GameModeFile::Exists() && GameModeFile::Read() == "Multiplayer";
  AfterBuild(multiplayer);
}

void CosmeticStore::Activate_Visual_Store() {
  const Opening opening = StoreRules().opening;
  if (opening == Opening::None) return;
  // The page opens before the offers are tested, so it appears even when everything is sold.
  if (opening == Opening::ShowPageThenStep) OpenPage();
  if (Offers.empty()) {
    Hide_Show_GOS();
  } else if (opening != Opening::SoldOutOnly) {
    // From the initial cursor 0 a step left wraps round, so the store opens on its last offer.
    SwipeLeft();
  }
}

void CosmeticStore::Hide_Show_GOS() {
  for (auto& object : Show) {
    if (object) object->SetActive(true);
  }
  for (auto& object : Hide) {
    if (object) object->SetActive(false);
  }
  Transcript::Current().Add("Store " + Name() + ": sold out");
}

void CosmeticStore::Step(int delta) {
  const auto count = static_cast<std::int32_t>(Offers.size());
  Cursor += delta;
  // The cursor wraps at both ends: with three offers, 0 - 1 becomes 2 and 2 + 1 becomes 0. With no
  // offers a step left stays at -1, which the test below turns into the sold-out state.
  if (Cursor < 0) Cursor = count - 1;
  if (Cursor > count - 1) Cursor = 0;
  // The minimum belongs to the store's rules, so the sold-out state can appear while a few offers
  // are still in the list.
  if (Offers.size() < StoreRules().minimum || Cursor < 0) {
    Hide_Show_GOS();
    return;
  }
  const SkinScript* offer = Offers[Cursor].Get();
  if (offer == nullptr) return;
  // A Gold price takes precedence over a Silver one, and the label of the other currency is hidden
  // so that only one price shows.
  if (offer->Gold_PriceInt > 0) {
    if (Short_Price_Text_Gold) Short_Price_Text_Gold->SetText(std::to_string(offer->Gold_PriceInt));
    SetActive(Short_Price_Text_Silver.Get(), false);
    SetActive(Short_Price_Text_Gold.Get(), true);
  } else {
    if (Short_Price_Text_Silver) Short_Price_Text_Silver->SetText(std::to_string(offer->Silver_PriceInt));
    SetActive(Short_Price_Text_Gold.Get(), false);
    SetActive(Short_Price_Text_Silver.Get(), true);
  }
  Preview(*offer);
  Transcript::Current().Add("Store " + Name() + ": shows " + offer->NameString + " for " +
                            (offer->Gold_PriceInt > 0 ? std::to_string(offer->Gold_PriceInt) + " Gold"
                                                      : std::to_string(offer->Silver_PriceInt) + " Silver"));
}

void CosmeticStore::Buy() {
  // After the last sale the cursor is -1, so a further press on the button ends here.
  if (Cursor < 0 || static_cast<std::size_t>(Cursor) >= Offers.size() || !Offers[Cursor]) return;
  const SkinScript& offer = *Offers[Cursor];
  const Rules& rules = StoreRules();
  const bool gold = offer.Gold_PriceInt != 0;
  const std::int32_t price = gold ? offer.Gold_PriceInt : offer.Silver_PriceInt;
  // An item without a price in either currency is not given away.
  if (price == 0) return;
  Transcript& transcript = Transcript::Current();
  const char* currency = gold ? "Gold" : "Silver";
  // An item sold meanwhile (by the hair editor's purchase) is not sold twice.
  if (CosmeticCatalogue::HasEntry(rules.kind, offer.NameString)) {
    transcript.Add("Store " + Name() + ": " + offer.NameString + " is owned already (" + Balances() + ")");
    CreationPurchase::Play(BeepSoundGO.Get());
    return;
  }
  // The balance is tested before anything is written, because taking from the wallet does not
  // itself refuse an overdraft.
  if (Stores::Prefs().GetInt(currency, 0) < price) {
    transcript.Add("Store " + Name() + ": " + offer.NameString + " refused, it costs " + std::to_string(price) + " " +
                   currency + " (" + Balances() + ")");
    CreationPurchase::Play(BeepSoundGO.Get());
    return;
  }
  // Ownership is written before the price is taken, so a refused write costs the player nothing.
  if (!CosmeticCatalogue::Grant(rules.kind, offer.NameString)) return;
  // A linked counter is handed the price as a positive amount; without one the wallet is changed
  // directly by the negative amount. The same holds for Silver below.
  if (gold) {
    if (Gold_GO) {
      Gold_GO->CalcGold(price);
    } else {
      CurrencyCounter::AddToWallet("Gold", -static_cast<std::int64_t>(price));
    }
  } else if (Global_Silver) {
    Global_Silver->CalcSilver(price);
  } else {
    CurrencyCounter::AddToWallet("Silver", -static_cast<std::int64_t>(price));
  }
  transcript.Add("Store " + Name() + ": bought " + offer.NameString + " for " + std::to_string(price) + " " + currency +
                 " (" + Balances() + ")");
  Offers.erase(Offers.begin() + Cursor);
  // Stepping back lets SwipeRight land on the item that moved into the gap: selling B at 1 from A,
  // B, C gives 0, then 1, which is now C. Selling C at 2 instead wraps round to A.
  --Cursor;
  if (Offers.empty()) {
    Hide_Show_GOS();
  } else {
    SwipeRight();
  }
  // Reached only by a completed sale; the refusals above return before it and leave the flag
  // alone.
  if (rules.setsChangeFlag) Stores::Prefs().SetInt("_ChangedData", 1);
  CreationPurchase::Play(GetComponent<PlaySingleAudio>());
}

}  // namespace game
