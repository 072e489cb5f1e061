/*
 * Drives a button's look and press from one interactable flag. Set stores the flag and applies it
 * to colours, alpha, chevron and glow; HandleClick checks it before raising onClick, and Update
 * uses it to decide whether the glow pulses. Awake must read the glow's alpha before the first
 * pulse, as Update scales from that base.
 */
#include "game/story/JourneyPrimaryCTA.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/story/JourneyTheme.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

void JourneyPrimaryCTA::Awake() {
  if (engine::Button* b = button.Get()) {
    engine::Ref<JourneyPrimaryCTA> self = this;
    clickListener_ = b->OnClick().AddListener([self] {
      if (JourneyPrimaryCTA* cta = self.Get()) cta->HandleClick();
    });
  }
  if (engine::Image* g = glow.Get()) glowBaseAlpha = g->GetColor().a;
}

void JourneyPrimaryCTA::OnDestroy() {
  // Uses the id kept by Awake, so other listeners on the button stay.
  if (engine::Button* b = button.Get()) b->OnClick().RemoveListener(clickListener_);
}

void JourneyPrimaryCTA::HandleClick() {
  if (interactable) onClick.Invoke();
}

void JourneyPrimaryCTA::ApplyTheme(const JourneyTheme* theme) {
  if (theme == nullptr) return;
  pulseStrength = theme->ctaPulseStrength;
  pulsePeriod = theme->ctaPulsePeriod;
}

void JourneyPrimaryCTA::Set(const std::string& text, bool enabled, bool showChevron) {
  interactable = enabled;
  if (engine::Text* l = label.Get()) {
    l->SetText(text);
    l->SetColor(enabled ? labelEnabled : labelDisabled);
  }
  JourneyUIUtil::SetActive(chevron.Get(), showChevron && enabled);
  if (engine::Image* p = plate.Get()) p->SetColor(enabled ? plateEnabled : plateDisabled);
  if (engine::Button* b = button.Get()) b->SetInteractable(enabled);
  if (engine::CanvasGroup* g = group.Get()) g->SetAlpha(enabled ? 1.0f : disabledAlpha);
  JourneyUIUtil::SetActive(glow.Get(), enabled);
}

void JourneyPrimaryCTA::Update() {
  engine::Image* g = glow.Get();
  if (g == nullptr || !interactable || pulseStrength <= 0.0f) return;
  // Negative means no base was read yet, as when the glow is assigned after Awake.
  if (glowBaseAlpha < 0.0f) glowBaseAlpha = g->GetColor().a;
  const float k = pulseStrength;
  const float t = static_cast<float>(engine::Time::UnscaledTime());
  // The wave runs from 0 to 1; with strength 0.35 the alpha moves between 0.65 and 1 times its
  // base. The floor of 0.2 keeps a zero period from dividing by zero.
  const float wave = 0.5f + 0.5f * std::sin(t * 2.0f * std::numbers::pi_v<float> / std::max(pulsePeriod, 0.2f));
  engine::Color c = g->GetColor();
  c.a = glowBaseAlpha * (1.0f - k + k * wave);
  g->SetColor(c);
}

}  // namespace game
