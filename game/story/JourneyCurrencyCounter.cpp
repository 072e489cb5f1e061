/*
 * Shows one currency value read from a source and reports clicks on the plus button together with
 * the currency.
 */
#include "game/story/JourneyCurrencyCounter.h"

#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/story/IJourneyCurrencySource.h"
#include "game/story/JourneyTheme.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

void JourneyCurrencyCounter::Awake() {
  if (engine::Button* plus = plusButton.Get()) {
    // The listener holds a Ref and checks it on each click instead of capturing this. The currency
    // is read at that moment, so a later change counts.
    engine::Ref<JourneyCurrencyCounter> self = this;
    plus->OnClick().AddListener([self] {
      if (JourneyCurrencyCounter* c = self.Get()) c->PlusClicked.Invoke(c->currency);
    });
  }
}

void JourneyCurrencyCounter::Refresh(const IJourneyCurrencySource* source, const JourneyTheme* theme) {
  std::int64_t value = 0;
  const bool has = source != nullptr && source->TryGet(currency, value);
  JourneyUIUtil::SetText(valueText.Get(), !has               ? "\xE2\x80\x94"
                                          : theme != nullptr ? theme->FormatNumber(value)
                                                             : std::to_string(value));
  // The marker depends on the source alone and can show beside the dash.
  JourneyUIUtil::SetActive(previewMarker.Get(), source != nullptr && source->IsSimulated());
}

}  // namespace game
