/*
 * Keeps a card's selection look and content style in step. SetSelected stores the state and tweens
 * scale, glow, frame and art towards values computed from it; TintArt and ApplyCardStyle change
 * the inputs of those values and set colours at once. OnDisable uses the same value methods to
 * jump to the final look, so a card hidden during a tween is not left half-way. Without a theme
 * the scale stays 1 and changes are immediate.
 */
#include "game/story/JourneyCardBase.h"

#include "engine/core/Transform.h"
#include "engine/data/Utf8Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/story/JourneyArtImage.h"
#include "game/story/JourneyRecords.h"
#include "game/story/JourneyTheme.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

namespace {

engine::Color Multiply(engine::Color a, engine::Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

float JourneyCardBase::SelectedScale() const {
  return selected_ && theme != nullptr ? theme->selectedScale : 1.0f;
}

engine::Color JourneyCardBase::GlowColor() const {
  engine::Color c = theme != nullptr ? theme->glowSelected : (glow ? glow->GetColor() : engine::Color(1, 1, 1, 1));
  // Selection changes only the alpha, so the glow fades in and out without shifting its hue.
  c.a = selected_ ? (theme != nullptr ? theme->glowSelected.a : 1.0f) : 0.0f;
  return c;
}

void JourneyCardBase::SetSelected(bool selected, bool animate) {
  // Stored before anything else, because the scale and colour methods called below read it.
  selected_ = selected;
  const float d = animate && theme != nullptr ? theme->selectDuration : 0.0f;
  engine::Transform& target = scaleTarget ? scaleTarget->GetTransform() : GetTransform();
  const float s = SelectedScale();
  JourneyUIUtil::Restart(this, scaleTween_, JourneyUIUtil::TweenScale(&target, {s, s, 1}, d));
  if (engine::Image* g = glow.Get()) {
    // The object is switched on only when selecting. On deselection it stays active, so that the
    // fade to alpha 0 can be seen.
    if (selected && !g->GetGameObject().ActiveSelf()) g->GetGameObject().SetActive(true);
    JourneyUIUtil::Restart(this, glowTween_, JourneyUIUtil::TweenColor(g, GlowColor(), d));
  }
  if (frame && theme != nullptr) {
    JourneyUIUtil::Restart(this, frameTween_, JourneyUIUtil::TweenColor(frame.Get(), FrameColor(), d));
  }
  if (tintedArt) JourneyUIUtil::Restart(this, artTween_, JourneyUIUtil::TweenColor(tintedArt.Get(), ArtColor(), d));
  OnSelectionChanged(selected);
}

engine::Color JourneyCardBase::FrameColor() const {
  const engine::Color base = theme == nullptr ? engine::Color(1, 1, 1, 1)
                             : selected_      ? theme->frameSelected
                                              : theme->frameNormal;
  // The content's tint is multiplied onto the state colour, so both show: a channel of 0.8 with a
  // tint of 0.5 gives 0.4, and a white tint changes nothing.
  return Multiply(base, frameTint);
}

engine::Color JourneyCardBase::ArtColor() const {
  const float b = tintBrightness;
  // Locked art ignores the selection tint and keeps its plain brightness even on a selected card.
  if (selected_ && !tintLocked && theme != nullptr) {
    return {b * theme->selectedArtTint.r, b * theme->selectedArtTint.g, b * theme->selectedArtTint.b, 1};
  }
  return {b, b, b, 1};
}

void JourneyCardBase::TintArt(JourneyArtImage* art, float brightness, bool locked) {
  if (art == nullptr) return;
  tintedArt = art;
  tintBrightness = brightness;
  tintLocked = locked;
  art->SetColor(ArtColor());
  art->SetMaterial(locked && theme != nullptr && theme->lockedArtMaterial ? theme->lockedArtMaterial : nullptr);
}

void JourneyCardBase::ApplyCardStyle(const JourneyCardStyle* style, bool dim) {
  if (engine::Image* f = frame.Get()) {
    // The frame's own sprite is saved before the first replacement. Without it, a card that once
    // had the steel frame could not go back to the normal one when given another style.
    if (!normalFrameKnown) {
      normalFrame = f->GetSprite();
      normalFrameKnown = true;
    }
    f->SetSprite(style != nullptr && style->frame == JourneyFrameVariant::Steel && steelFrame ? steelFrame
                                                                                              : normalFrame);
    frameTint = style != nullptr && style->tintFrame ? style->frameTint : engine::Color(1, 1, 1, 1);
    f->SetColor(FrameColor());
  }
  if (engine::GameObject* b = badge.Get()) {
    const bool shown = style != nullptr && !style->badgeText.empty();
    JourneyUIUtil::SetActive(b, shown);
    // A hidden badge needs no text or colours, and leaving here also keeps a null style from being
    // read below.
    if (!shown) return;
    const float a = dim ? 0.55f : 1.0f;
    if (engine::Text* text = badgeText.Get()) {
      if (!badgeTextColorKnown) {
        badgeTextColor = text->GetColor();
        badgeTextColorKnown = true;
      }
      text->SetText(engine::Utf8Text::ToUpperInvariant(engine::Utf8Text::Trim(style->badgeText)));
      engine::Color c = badgeTextColor;
      // Dimming starts from the saved colour, not the current one, so repeated calls with a full
      // alpha give 0.55 each time instead of 0.55 x 0.55 = 0.3025.
      c.a *= a;
      text->SetColor(c);
    }
    if (engine::Image* plate = badgePlate.Get()) {
      engine::Color c = style->badgeColor;
      c.a *= a;
      plate->SetColor(c);
    }
  }
}

void JourneyCardBase::OnPointerClick(engine::PointerEventData& data) {
  // A press that turned into a drag, such as scrolling a row of cards, does not count as a click.
  if (data.dragging) return;
  Clicked.Invoke(this);
}

void JourneyCardBase::OnDisable() {
  // The tweens stop first, so that none can write over the final values set below.
  for (engine::RoutineHandle* h : {&scaleTween_, &glowTween_, &frameTween_, &artTween_}) JourneyUIUtil::Stop(this, *h);
  if (JourneyArtImage* art = tintedArt.Get()) art->SetColor(ArtColor());
  const float s = SelectedScale();
  (scaleTarget ? scaleTarget->GetTransform() : GetTransform()).SetLocalScale({s, s, 1});
  if (engine::Image* g = glow.Get()) g->SetColor(GlowColor());
  if (frame && theme != nullptr) frame->SetColor(FrameColor());
}

}  // namespace game
