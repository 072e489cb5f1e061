/*
 * Shows a wallet's balance on the component's own text and spends from that wallet. Start and
 * SpendAndRender both end in Render, which fills the derived counter's fields through the
 * references from TextFields.
 */
#include "game/economy/CurrencyCounter.h"

#include <algorithm>
#include <limits>

#include "engine/data/NumberFormat.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/common/Wallets.h"

namespace game {

std::int32_t CurrencyCounter::AddToWallet(const std::string& key, std::int64_t delta) {
  return Wallets::Add(key, delta);
}

void CurrencyCounter::Start() {
  const std::optional<std::string> key = WalletKey();
  Render(key ? Wallets::Read(*key) : 0, key);
}

void CurrencyCounter::SpendAndRender(std::int32_t cost) {
  Fields fields = TextFields();
  fields.plain.clear();
  fields.shown.clear();
  // Asked once per spend, so the wallet written and the wallet named in the transcript agree even
  // where the key depends on the game mode.
  const std::optional<std::string> key = WalletKey();
  // Without a wallet nothing is read or written: 0 - cost is shown.
  Render(key ? AddToWallet(*key, -static_cast<std::int64_t>(cost)) : -static_cast<std::int64_t>(cost), key);
}

void CurrencyCounter::Render(std::int64_t balance, const std::optional<std::string>& key) {
  Fields fields = TextFields();
  fields.plain = std::to_string(balance);
  // Counts the sign but no separators: -1500 gives length 5 and is shown as "-1.500".
  fields.length = static_cast<std::int32_t>(fields.plain.size());
  fields.shown = engine::NumberFormat::GroupThousands(balance);
  if (auto* text = GetComponent<engine::Text>()) text->SetText(fields.shown);
  Transcript::Current().Add("Counter " + (key ? *key : WalletName()) + ": " + fields.shown);
}

}  // namespace game
