/*
 * Turns a value and a handle size into anchors for the handle, and pointer positions back into
 * values. Setting from code and dragging both end in Set, which snaps the value and gives
 * SetControlValue the field, the redraw and the event. Changing the size or the handle redraws
 * directly, since the value stays the same.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/ValueControl.h"

namespace engine {

float Scrollbar::Snap(float value) const {
  // NaN is replaced before clamping because comparisons with it are false.
  value = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
  if (steps_ > 1) {
    // With 5 steps n is 4, so 0.3 becomes round(1.2) / 4 = 0.25. A single step would make n zero.
    const float n = static_cast<float>(steps_ - 1);
    value = Mathf::Round(value * n) / n;
  }
  return value;
}

void Scrollbar::Set(float value, bool notify) {
  SetControlValue(
      value_, Snap(value), notify, [this] { UpdateVisuals(); }, onValueChanged_);
}

void Scrollbar::SetSize(float size) {
  size_ = std::isnan(size) ? 0.0f : Mathf::Clamp01(size);
  UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
  steps_ = std::clamp(steps, 0, 11);
  Set(value_, true);
}

void Scrollbar::SetHandleRect(RectTransform* handle) {
  handle_ = handle;
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handle_.Get();
  if (handle == nullptr) {
    return;
  }
  const bool reverse = direction_ == ScrollbarDirection::RightToLeft || direction_ == ScrollbarDirection::TopToBottom;
  const bool vertical = direction_ == ScrollbarDirection::BottomToTop || direction_ == ScrollbarDirection::TopToBottom;
  const float v = reverse ? 1.0f - value_ : value_;
  // The handle moves over the part of the track its size leaves free: value 0.5 and size 0.2 give
  // anchors 0.4 to 0.6.
  const float lo = v * (1.0f - size_);
  const float hi = lo + size_;
  Vector2 aMin(0.0f, 0.0f);
  Vector2 aMax(1.0f, 1.0f);
  if (vertical) {
    aMin.y = lo;
    aMax.y = hi;
  } else {
    aMin.x = lo;
    aMax.x = hi;
  }
  handle->SetAnchorMin(aMin);
  handle->SetAnchorMax(aMax);
}

void Scrollbar::OnBeginDrag(PointerEventData& /*data*/) {
  dragOffset_ = 0.0f;
}

void Scrollbar::OnDrag(PointerEventData& data) {
  if (!IsInteractable()) {
    return;
  }
  const RectTransform* rt = GetComponent<RectTransform>();
  if (rt == nullptr) {
    return;
  }
  const Rect r = rt->ScreenRect();
  const bool vertical = direction_ == ScrollbarDirection::BottomToTop || direction_ == ScrollbarDirection::TopToBottom;
  // The handle's centre follows the pointer: with width 100 and size 0.2, 50 from the left gives
  // (50 - 10) / 80 = 0.5. A handle that fills the track has no travel to divide by.
  const float length = (vertical ? r.height : r.width) * (1.0f - size_);
  if (length <= 0.0f) {
    return;
  }
  float t = vertical ? (data.position.y - r.y - r.height * size_ * 0.5f) / length
                     : (data.position.x - r.x - r.width * size_ * 0.5f) / length;
  if (direction_ == ScrollbarDirection::RightToLeft || direction_ == ScrollbarDirection::TopToBottom) {
    t = 1.0f - t;
  }
  SetValue(t + dragOffset_);
}

}  // namespace engine
