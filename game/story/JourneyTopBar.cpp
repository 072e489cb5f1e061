/*
 * Forwards clicks on the bar's buttons and counters to its own events and passes label text and
 * refreshes down to the widgets. Awake adds the listeners; OnDestroy takes the counter ones off
 * again by the ids kept in plusListeners_.
 */
#include "game/story/JourneyTopBar.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/story/JourneyCurrencyCounter.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

void JourneyTopBar::Awake() {
  // The listeners hold a Ref and look the bar up on each click, so a click that finds no bar does
  // nothing.
  engine::Ref<JourneyTopBar> self = this;
  if (engine::Button* back = backButton.Get()) {
    back->OnClick().AddListener([self] {
      if (JourneyTopBar* bar = self.Get()) bar->BackClicked.Invoke();
    });
  }
  if (engine::Button* settings = settingsButton.Get()) {
    settings->OnClick().AddListener([self] {
      if (JourneyTopBar* bar = self.Get()) bar->SettingsClicked.Invoke();
    });
  }
  for (const auto& counter : counters) {
    // An empty slot stores 0, which keeps plusListeners_[i] paired with counters[i] for OnDestroy.
    plusListeners_.push_back(counter ? counter->PlusClicked.AddListener([self](JourneyCurrencyType type) {
      if (JourneyTopBar* bar = self.Get()) bar->PlusClicked.Invoke(type);
    })
                                     : 0);
  }
}

void JourneyTopBar::OnDestroy() {
  for (std::size_t i = 0; i < counters.size() && i < plusListeners_.size(); ++i) {
    if (JourneyCurrencyCounter* counter = counters[i].Get()) counter->PlusClicked.RemoveListener(plusListeners_[i]);
  }
  plusListeners_.clear();
}

void JourneyTopBar::SetBackLabel(const std::string& text) {
  JourneyUIUtil::SetText(backLabel.Get(), text);
}

void JourneyTopBar::RefreshCounters(const IJourneyCurrencySource* source, const JourneyTheme* theme) {
  for (const auto& counter : counters) {
    if (JourneyCurrencyCounter* c = counter.Get()) c->Refresh(source, theme);
  }
}

}  // namespace game
