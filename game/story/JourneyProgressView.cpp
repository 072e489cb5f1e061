/*
 * Shows a progress count as text and as a bar that grows by moving the right anchor of fill. Set
 * writes the texts and passes the fraction to SetFraction, which either applies it at once or
 * starts a routine that calls Apply each frame. shown follows every applied value, so a new target
 * starts from what is on display.
 */
#include "game/story/JourneyProgressView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

void JourneyProgressView::Set(JourneyProgressCount progress, const std::optional<std::string>& labelText) {
  if (hideWhenEmpty && progress.total <= 0) {
    JourneyUIUtil::SetActive(&GetGameObject(), false);
    return;
  }
  JourneyUIUtil::SetActive(&GetGameObject(), true);
  if (labelText && label) label->SetText(*labelText);
  JourneyUIUtil::SetText(valueText.Get(), std::to_string(progress.done) + "/" + std::to_string(progress.total));
  SetFraction(progress.Fraction());
}

void JourneyProgressView::SetFraction(float fraction) {
  if (!fill) return;
  const float f = std::clamp(fraction, 0.0f, 1.0f);
  JourneyUIUtil::Stop(this, tween_);
  // The first value is applied without animation, since shown is still -1, and so is a value set
  // while the component is disabled or inactive.
  if (!animate || shown < 0.0f || !Enabled() || !GetGameObject().ActiveInHierarchy()) {
    Apply(f);
    return;
  }
  tween_ = StartRoutine(Animate(shown, f));
}

engine::Routine JourneyProgressView::Animate(float from, float to) {
  float elapsed = 0.0f;
  while (true) {
    // The end value is applied exactly, and a duration of 0 reaches it in the first pass.
    if (elapsed >= animationDuration) {
      Apply(to);
      tween_ = {};
      co_return;
    }
    elapsed += engine::Time::UnscaledDeltaTime();
    const float k = std::clamp(JourneyUIUtil::EaseOut(elapsed / std::max(animationDuration, 0.0001f)), 0.0f, 1.0f);
    Apply(from + (to - from) * k);
    co_await engine::NextFrame();
  }
}

void JourneyProgressView::Apply(float f) {
  shown = f;
  if (engine::RectTransform* rect = fill.Get()) {
    rect->SetAnchorMin({0.0f, rect->AnchorMin().y});
    rect->SetAnchorMax({f, rect->AnchorMax().y});
    rect->SetOffsetMin({0.0f, rect->OffsetMin().y});
    rect->SetOffsetMax({0.0f, rect->OffsetMax().y});
  }
  if (engine::Image* image = fillImage.Get()) image->SetEnabled(f > 0.001f);
}

void JourneyProgressView::OnDisable() {
  JourneyUIUtil::Stop(this, tween_);
}

}  // namespace game
