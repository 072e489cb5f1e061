/*
 * Scrolls a content rectangle by changing its anchored position, with bounds measured in viewport
 * units from screen rectangles. Dragging, the spring and inertia in LateUpdate, and the normalized
 * setters used by callers and scrollbars all move it through MoveContent. LateUpdate then compares
 * the content's corner with the one it last recorded, takes the drag velocity from the difference,
 * and on a change updates the scrollbars and raises the event. Movement made by other code is
 * therefore reported there too.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

namespace {
float Axis(Vector2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
  (axis == 0 ? v.x : v.y) = value;
}
// Damps a pull past the edge, keeping its sign: the result grows ever more slowly and stays below
// the view size. A pull of 100 in a view of 200 gives about 43.
float RubberDelta(float overStretching, float viewSize) {
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretching < 0.0f ? -1.0f : 1.0f);
}
}  // namespace

RectTransform* ScrollRect::Viewport() const {
  RectTransform* v = viewport_.Get();
  return v != nullptr ? v : GetComponent<RectTransform>();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
  horizontalBar_ = bar;
  if (bar != nullptr) {
    // The listener holds a Ref instead of a bare pointer, so a bar that outlives this component
    // finds null and does nothing.
    bar->OnValueChanged().AddListener([ref = Ref<ScrollRect>(this)](float v) {
      if (ScrollRect* self = ref.Get()) self->SetNormalized(0, v);
    });
  }
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
  verticalBar_ = bar;
  if (bar != nullptr) {
    bar->OnValueChanged().AddListener([ref = Ref<ScrollRect>(this)](float v) {
      if (ScrollRect* self = ref.Get()) self->SetNormalized(1, v);
    });
  }
}

Vector2 ScrollRect::ViewScale() const {
  const RectTransform* view = Viewport();
  const Vector2 s = view != nullptr ? view->ScreenScale() : Vector2(1.0f, 1.0f);
  // A zero scale is replaced by 1 because callers divide by the result.
  return Vector2(s.x != 0.0f ? s.x : 1.0f, s.y != 0.0f ? s.y : 1.0f);
}

Rect ScrollRect::ViewBounds() const {
  const RectTransform* view = Viewport();
  return view != nullptr ? Rect(0.0f, 0.0f, view->GetRect().width, view->GetRect().height) : Rect();
}

Rect ScrollRect::ContentBounds() const {
  const RectTransform* view = Viewport();
  const RectTransform* content = content_.Get();
  if (view == nullptr || content == nullptr) {
    return Rect();
  }
  const Rect vs = view->ScreenRect();
  const Rect cs = content->ScreenRect();
  const Vector2 s = ViewScale();
  // With the view at pixel 100, the content at pixel 40 and a scale of 2, the content starts at
  // -30.
  return Rect((cs.x - vs.x) / s.x, (cs.y - vs.y) / s.y, cs.width / s.x, cs.height / s.y);
}

float ScrollRect::HorizontalNormalizedPosition() const {
  const Rect c = ContentBounds();
  const Rect v = ViewBounds();
  // Content that fits leaves no hidden length to divide by, so the answer is one of the two ends.
  if (c.width <= v.width) {
    return v.XMin() > c.XMin() ? 1.0f : 0.0f;
  }
  // Content 500 wide in a view of 200 hides 300; with its left edge at -150 the position is 0.5.
  return (v.XMin() - c.XMin()) / (c.width - v.width);
}

float ScrollRect::VerticalNormalizedPosition() const {
  const Rect c = ContentBounds();
  const Rect v = ViewBounds();
  if (c.height <= v.height) {
    return v.YMin() > c.YMin() ? 1.0f : 0.0f;
  }
  return (v.YMin() - c.YMin()) / (c.height - v.height);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  SetNormalized(0, value);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
  SetNormalized(1, value);
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalized(0, value.x);
  SetNormalized(1, value.y);
}

void ScrollRect::SetNormalized(int axis, float value) {
  // A NaN would spread into the anchored position, so it is dropped here.
  if (content_.Get() == nullptr || std::isnan(value)) {
    return;
  }
  const Rect c = ContentBounds();
  const Rect v = ViewBounds();
  const float hidden = Axis(c.Size(), axis) - Axis(v.Size(), axis);
  // The inverse of the normalized getters: 0.5 with 300 hidden wants the edge at -150. The value
  // is not clamped, so one outside 0 to 1 goes past an end.
  const float wantedMin = Axis(v.Min(), axis) - value * hidden;
  const float delta = wantedMin - Axis(c.Min(), axis);
  if (std::fabs(delta) > 0.001f) {
    Vector2 offset;
    SetAxis(offset, axis, delta);
    MoveContent(offset);
    // A jump ends inertia on both axes, while a request within the tolerance leaves it running.
    velocity_ = Vector2();
  }
}

void ScrollRect::MoveContent(Vector2 offset) {
  RectTransform* content = content_.Get();
  if (content == nullptr) {
    return;
  }
  // Viewport units to the content's parent units.
  const Vector2 s = ViewScale();
  const RectTransform* parent = content->ParentRect();
  // The anchored position is in the content parent's units, which may be scaled unlike the view:
  // an offset of 10 at view scale 2 is 20 pixels, or 5 units under a parent of scale 4.
  const Vector2 ps = parent != nullptr ? parent->ScreenScale() : Vector2(1.0f, 1.0f);
  const Vector2 screen(offset.x * s.x, offset.y * s.y);
  content->SetAnchoredPosition(content->AnchoredPosition() +
                               Vector2(ps.x != 0.0f ? screen.x / ps.x : 0.0f, ps.y != 0.0f ? screen.y / ps.y : 0.0f));
}

// Returns the correction to add, not the overshoot: larger content whose left edge sits at 30
// gives -30. The extra offset tests a move before it is made.
Vector2 ScrollRect::OutOfBounds(Vector2 extraOffset) const {
  const Rect c = ContentBounds();
  const Rect v = ViewBounds();
  Vector2 out;
  for (int axis = 0; axis < 2; ++axis) {
    const float cMin = Axis(c.Min(), axis) + Axis(extraOffset, axis);
    const float cMax = Axis(c.Max(), axis) + Axis(extraOffset, axis);
    const float vMin = Axis(v.Min(), axis);
    const float vMax = Axis(v.Max(), axis);
    float o = 0.0f;
    if (cMax - cMin <= vMax - vMin) {
      // Smaller than the view: keep it at the upper (or left) edge, like a list.
      o = axis == 0 ? vMin - cMin : vMax - cMax;
    } else if (cMin > vMin) {
      o = vMin - cMin;
    } else if (cMax < vMax) {
      o = vMax - cMax;
    }
    SetAxis(out, axis, o);
  }
  return out;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/) {
  velocity_ = Vector2();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!IsActiveAndEnabled() || data.button != PointerButton::Left) {
    return;
  }
  dragging_ = true;
  pointerStart_ = data.position;
  // OnDrag measures from these two starting points.
  contentStart_ = ContentBounds().Min();
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || !IsActiveAndEnabled()) {
    return;
  }
  const Vector2 s = ViewScale();
  Vector2 pointerDelta((data.position.x - pointerStart_.x) / s.x, (data.position.y - pointerStart_.y) / s.y);
  if (!horizontal_) pointerDelta.x = 0.0f;
  if (!vertical_) pointerDelta.y = 0.0f;
  // Worked out from the start of the drag instead of the last event, so rubber damping does not
  // build up and the content follows the pointer again once back in range.
  Vector2 delta = contentStart_ + pointerDelta - ContentBounds().Min();
  if (movementType_ != MovementType::Unrestricted) {
    const Vector2 over = OutOfBounds(delta);
    const Rect v = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
      const float o = Axis(over, axis);
      if (o == 0.0f) continue;
      // Adding the correction puts the edge exactly on the limit, which is where Clamped stops.
      // Elastic then gives back the damped part: pulled 100 too far in a view of 200, the content
      // rests about 43 past the edge.
      float d = Axis(delta, axis) + o;
      if (movementType_ == MovementType::Elastic) {
        d -= RubberDelta(o, Axis(v.Size(), axis));
      }
      SetAxis(delta, axis, d);
    }
  }
  MoveContent(delta);
}

// The velocity is kept, so inertia carries on from the drag.
void ScrollRect::OnEndDrag(PointerEventData& /*data*/) {
  dragging_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = Vector2();
}

void ScrollRect::LateUpdate() {
  if (content_.Get() == nullptr) {
    return;
  }
  const float dt = Time::UnscaledDeltaTime();
  const Rect c = ContentBounds();
  const Vector2 position = c.Min();
  if (!dragging_ && dt > 0.0f) {
    const Vector2 over = OutOfBounds(Vector2());
    Vector2 move;
    for (int axis = 0; axis < 2; ++axis) {
      float v = Axis(velocity_, axis);
      const float o = Axis(over, axis);
      // Outside the range the spring replaces inertia. Its speed is kept between frames in
      // springVelocity_, and the scroll velocity is dropped so that it cannot push on after the
      // return.
      if (movementType_ == MovementType::Elastic && o != 0.0f) {
        float spring = Axis(springVelocity_, axis);
        const float target = Axis(position, axis) + o;
        const float next = Mathf::SmoothDamp(Axis(position, axis), target, spring, elasticity_, dt);
        SetAxis(springVelocity_, axis, spring);
        SetAxis(move, axis, next - Axis(position, axis));
        v = 0.0f;
      } else if (inertia_) {
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.135,
        // 1000 falls to 135. Below 1 unit per second it stops.
        v *= std::pow(decelerationRate_, dt);
        if (std::fabs(v) < 1.0f) v = 0.0f;
        SetAxis(move, axis, v * dt);
        SetAxis(springVelocity_, axis, 0.0f);
      } else {
        v = 0.0f;
      }
      SetAxis(velocity_, axis, v);
    }
    if (!horizontal_) move.x = 0.0f;
    if (!vertical_) move.y = 0.0f;
    if (movementType_ == MovementType::Clamped) {
      // Corrects the move before it is made: if 20 would go 5 past the limit, 15 is used.
      move = move + OutOfBounds(move);
    }
    if (move.x != 0.0f || move.y != 0.0f) {
      MoveContent(move);
    }
  }
  const Vector2 now = ContentBounds().Min();
  if (dragging_ && inertia_ && dt > 0.0f && hasLastPosition_) {
    // Blends towards this frame's speed to even out jumps: at dt 0.02 it goes a fifth of the way,
    // and from dt 0.1 on it takes the new speed whole.
    const Vector2 frameVelocity = (now - lastPosition_) / dt;
    velocity_ = Vector2(velocity_.x + (frameVelocity.x - velocity_.x) * Mathf::Clamp01(dt * 10.0f),
                        velocity_.y + (frameVelocity.y - velocity_.y) * Mathf::Clamp01(dt * 10.0f));
  }
  // The first pass only records the position and raises no event.
  if (!hasLastPosition_ || !(now == lastPosition_)) {
    if (hasLastPosition_) {
      SyncScrollbars();
      onValueChanged_.Invoke(NormalizedPosition());
    }
    // Stores the position read before the event, so a move made by a listener counts as a change
    // next time.
    lastPosition_ = now;
    hasLastPosition_ = true;
  }
}

void ScrollRect::SyncScrollbars() {
  const Rect c = ContentBounds();
  const Rect v = ViewBounds();
  if (Scrollbar* h = horizontalBar_.Get()) {
    // The handle shows the visible share: a view of 200 over content of 500 gives 0.4, and empty
    // content fills the bar.
    h->SetSize(c.width > 0.0f ? Mathf::Clamp01(v.width / c.width) : 1.0f);
    // Set without notifying, since the bar's listener would call SetNormalized, which can move the
    // content and clear the velocity.
    h->SetValueWithoutNotify(HorizontalNormalizedPosition());
  }
  if (Scrollbar* vb = verticalBar_.Get()) {
    vb->SetSize(c.height > 0.0f ? Mathf::Clamp01(v.height / c.height) : 1.0f);
    vb->SetValueWithoutNotify(VerticalNormalizedPosition());
  }
}

}  // namespace engine
