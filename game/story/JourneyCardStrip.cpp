/*
 * Runs a horizontally scrolling row of cards cloned from a template. BuildCards grows a pool,
 * shows the first cards of it and returns them to be filled; SetSelected marks one and can scroll
 * to it. A click, or an arrow when arrows move the selection, only reports an index through
 * CardClicked and leaves the selection as it is. Scroll targets are worked out in content units
 * and divided by the overflow, content width minus viewport width, to get the 0 to 1 position of
 * the scroll rectangle.
 */
#include "game/story/JourneyCardStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/data/Utf8Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

void JourneyCardStrip::Awake() {
  // The listeners hold a Ref instead of a raw pointer and do nothing when it yields null, so they
  // need not be removed with the strip.
  engine::Ref<JourneyCardStrip> self = this;
  if (engine::Button* previous = previousButton.Get()) {
    previous->OnClick().AddListener([self] {
      if (JourneyCardStrip* s = self.Get()) s->Step(-1);
    });
  }
  if (engine::Button* next = nextButton.Get()) {
    next->OnClick().AddListener([self] {
      if (JourneyCardStrip* s = self.Get()) s->Step(+1);
    });
  }
  // The template is never shown when it lies in the scene under the strip.
  if (JourneyCardBase* t = cardTemplate.Get()) {
    if (!t->GetGameObject().IsTemplate() && t->GetTransform().IsChildOf(GetTransform())) {
      t->GetGameObject().SetActive(false);
    }
  }
}

float JourneyCardStrip::ScrollPosition() const {
  return scrollRect ? scrollRect->HorizontalNormalizedPosition() : 0.0f;
}

void JourneyCardStrip::SetScrollPosition(float value) {
  if (!scrollRect) return;
  // A running scroll tween would write its own position over this one in the next frame.
  JourneyUIUtil::Stop(this, scrollTween_);
  // Brings the layout up to date first, since the normalized position is relative to the current
  // content width.
  engine::Canvas::ForceUpdateCanvases();
  scrollRect->SetHorizontalNormalizedPosition(std::clamp(value, 0.0f, 1.0f));
  UpdateArrows();
}

std::vector<JourneyCardBase*> JourneyCardStrip::BuildCards(int count) {
  std::vector<JourneyCardBase*> out;
  if (!content || !cardTemplate) return out;
  std::string base = cardTemplate->GetGameObject().Name();
  // 10 is the length of "(Template)". A template named "Card (Template)" leaves "Card" after the
  // trim, and its clones become "Card 1", "Card 2" and so on.
  if (auto at = base.find("(Template)"); at != std::string::npos) base.erase(at, 10);
  base = engine::Utf8Text::Trim(base);
  engine::Ref<JourneyCardStrip> self = this;
  // Clones only what is lacking: with 3 cards in the pool, a count of 5 adds two, while a count of
  // 2 adds none and the loop below hides the third.
  while (static_cast<int>(cards.size()) < count) {
    engine::GameObject* clone =
        engine::Object::Instantiate(&cardTemplate->GetGameObject(), &content->GetTransform(), false);
    clone->SetName(base + " " + std::to_string(cards.size() + 1));
    clone->SetActive(true);
    JourneyCardBase* card = clone->GetComponent<JourneyCardBase>();
    // Drops listeners the clone may have taken over from the template, so that the strip's own is
    // the only one at this point.
    card->Clicked.RemoveAllListeners();
    card->Clicked.AddListener([self](JourneyCardBase* c) {
      if (JourneyCardStrip* s = self.Get()) s->OnCardClicked(c);
    });
    cards.emplace_back(card);
  }
  for (std::size_t i = 0; i < cards.size(); ++i) {
    JourneyCardBase* card = cards[i].Get();
    if (card == nullptr) continue;
    card->SetIndex(static_cast<int>(i));
    JourneyUIUtil::SetActive(card, static_cast<int>(i) < count);
  }
  // A shorter list can leave the selection beyond its end; -1 stands for no selection.
  if (selected_ >= count) selected_ = -1;
  // A card that no longer exists goes in as null, so that position i of the result still means
  // card i; callers have to allow for that.
  for (int i = 0; i < count && i < static_cast<int>(cards.size()); ++i) out.push_back(cards[i].Get());
  // Forced now because UpdateArrows, and a Reveal soon after, read the content's width before the
  // next regular layout pass.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
  UpdateArrows();
  return out;
}

void JourneyCardStrip::OnCardClicked(JourneyCardBase* card) {
  if (card != nullptr && CardClicked.ListenerCount() > 0) CardClicked.Invoke(card->Index());
}

void JourneyCardStrip::SetSelected(int index, bool animate, bool reveal) {
  selected_ = index;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    JourneyCardBase* card = cards[i].Get();
    if (card != nullptr && card->GetGameObject().ActiveSelf()) card->SetSelected(static_cast<int>(i) == index, animate);
  }
  if (index >= 0 && reveal) Reveal(index, animate);
}

float JourneyCardStrip::ViewportWidth() const {
  engine::RectTransform* viewport = scrollRect ? scrollRect->Viewport() : nullptr;
  return viewport != nullptr ? viewport->GetRect().width : 0.0f;
}

bool JourneyCardStrip::Overflows(float& overflow) const {
  overflow = 0.0f;
  if (!scrollRect || !content || scrollRect->Viewport() == nullptr) return false;
  overflow = content->GetRect().width - ViewportWidth();
  // The slack of one unit keeps rounding from counting as overflow, and a true result means the
  // callers can divide by the overflow.
  return overflow > 1.0f;
}

void JourneyCardStrip::Reveal(int index, bool animate) {
  float o = 0.0f;
  if (index < 0 || index >= static_cast<int>(cards.size()) || !Overflows(o)) return;
  JourneyCardBase* card = cards[static_cast<std::size_t>(index)].Get();
  auto* rect = card != nullptr ? card->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (rect == nullptr) return;
  // Turns the normalized position into the content offset at the viewport's left edge: 0.5 with an
  // overflow of 600 gives 300.
  const float c = ScrollPosition() * o;
  const float v = ViewportWidth();
  const float w = rect->GetRect().width;
  // The anchored position is that of the pivot, so the pivot's share of the width is taken off: x
  // 200, width 100 and pivot 0.5 give a left edge of 150.
  const float left = rect->AnchoredPosition().x - w * rect->Pivot().x;
  float t = c;
  // Scrolls just far enough to show the card and its margin. With offset 0, viewport 400 and
  // margin 20, a card from 450 to 550 gives 570 - 400 = 170; a card already inside leaves the
  // offset unchanged.
  if (left - revealMargin < c) {
    t = left - revealMargin;
  } else if (left + w + revealMargin > c + v) {
    t = left + w + revealMargin - v;
  }
  t = std::clamp(t, 0.0f, o);
  if (std::abs(t - c) < 0.5f) return;
  ScrollToNormalized(t / o, animate);
}

int JourneyCardStrip::ActiveCount() const {
  int n = 0;
  for (const auto& card : cards) {
    if (card && card->GetGameObject().ActiveSelf()) ++n;
  }
  return n;
}

void JourneyCardStrip::Step(int direction) {
  const int active = ActiveCount();
  if (active == 0) return;
  if (!arrowsMoveSelection) {
    ScrollBy(direction);
    return;
  }
  // With no selection either arrow picks the first card. The clamp stops at both ends, and the
  // comparison below keeps an end card from being reported again. Indexing by the active count
  // relies on BuildCards keeping the shown cards at the front.
  const int target = selected_ < 0 ? 0 : std::clamp(selected_ + direction, 0, active - 1);
  if (target != selected_) OnCardClicked(cards[static_cast<std::size_t>(target)].Get());
}

void JourneyCardStrip::ScrollBy(int pages) {
  float o = 0.0f;
  if (!Overflows(o)) return;
  // One page is 80 % of the viewport, so some of the old view stays in sight. Width 400, offset
  // 100 and overflow 600 give 320 + 100 = 420, which is position 0.7.
  const float target = std::clamp(ViewportWidth() * 0.8f * static_cast<float>(pages) + ScrollPosition() * o, 0.0f, o);
  ScrollToNormalized(target / o, true);
}

void JourneyCardStrip::ScrollToNormalized(float p, bool animate) {
  if (!scrollRect) return;
  JourneyUIUtil::Stop(this, scrollTween_);
  p = std::clamp(p, 0.0f, 1.0f);
  // The position is set directly when the strip is disabled or inactive, where no routine could
  // carry the movement.
  if (!animate || !Enabled() || !GetGameObject().ActiveInHierarchy() || scrollDuration <= 0.0f) {
    scrollRect->SetHorizontalNormalizedPosition(p);
    UpdateArrows();
    return;
  }
  scrollTween_ = StartRoutine(ScrollRoutine(p));
}

engine::Routine JourneyCardStrip::ScrollRoutine(float to) {
  const float from = ScrollPosition();
  float elapsed = 0.0f;
  if (scrollRect) scrollRect->StopMovement();
  while (true) {
    if (!scrollRect) co_return;
    // Tested before the step, so the last pass writes the exact target instead of an eased value
    // and then clears the handle of the finished routine.
    if (elapsed >= scrollDuration) {
      scrollRect->SetHorizontalNormalizedPosition(to);
      scrollTween_ = {};
      UpdateArrows();
      co_return;
    }
    // Unscaled time keeps the scroll moving while the game's time scale is 0.
    elapsed += engine::Time::UnscaledDeltaTime();
    scrollRect->SetHorizontalNormalizedPosition(from + (to - from) * JourneyUIUtil::EaseOut(elapsed / scrollDuration));
    UpdateArrows();
    co_await engine::NextFrame();
  }
}

void JourneyCardStrip::UpdateArrows() {
  float o = 0.0f;
  const bool overflows = Overflows(o);
  const float p = ScrollPosition();
  // The margin of 0.01 at either end hides an arrow even if the position stops slightly short of 0
  // or 1.
  JourneyUIUtil::SetActive(previousButton.Get(), overflows && p > 0.01f);
  JourneyUIUtil::SetActive(nextButton.Get(), overflows && p < 0.99f);
}

void JourneyCardStrip::LateUpdate() {
  // Checked every frame, because a drag or a layout change moves the content without going through
  // the strip's own methods.
  UpdateArrows();
}

void JourneyCardStrip::OnDisable() {
  JourneyUIUtil::Stop(this, scrollTween_);
}

}  // namespace game
