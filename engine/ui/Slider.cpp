/*
 * Maps a value between two limits to the fill's anchors, and pointer positions back to values. A
 * press or drag becomes a fraction of the rectangle in FromPointer, is scaled to the range by
 * SetNormalizedValue and reaches Set, which clamps it before SetControlValue gets it. Changing a
 * limit or the whole-number mode sends the current value through Set again with notification on.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/ValueControl.h"

namespace engine {

float Slider::Clamp(float value) const {
  if (std::isnan(value)) {
    value = min_;
  }
  // The limits may be reversed: a minimum of 10 and a maximum of 0 clamp to 0..10.
  const float lo = min_ < max_ ? min_ : max_;
  const float hi = min_ < max_ ? max_ : min_;
  value = Mathf::Clamp(value, lo, hi);
  return wholeNumbers_ ? Mathf::Round(value) : value;
}

void Slider::Set(float value, bool notify) {
  SetControlValue(
      value_, Clamp(value), notify, [this] { UpdateVisuals(); }, onValueChanged_);
}

void Slider::SetMinValue(float value) {
  min_ = value;
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  max_ = value;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
  wholeNumbers_ = value;
  Set(value_, true);
}

float Slider::NormalizedValue() const {
  // Equal limits would divide by zero below.
  if (Mathf::Approximately(min_, max_)) {
    return 0.0f;
  }
  // Reversed limits work because both differences change sign: from 10 to 0, the value 7 gives -3
  // / -10 = 0.3.
  return Mathf::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float value) {
  SetValue(min_ + (max_ - min_) * Mathf::Clamp01(value));
}

void Slider::SetFillRect(RectTransform* fill) {
  fill_ = fill;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  RectTransform* fill = fill_.Get();
  if (fill == nullptr) {
    return;
  }
  const float n = NormalizedValue();
  Vector2 lo(0.0f, 0.0f);
  Vector2 hi(1.0f, 1.0f);
  switch (direction_) {
    case SliderDirection::LeftToRight:
      hi.x = n;
      break;
    case SliderDirection::RightToLeft:
      // The fill grows from the right edge: 0.25 gives anchors 0.75 to 1.
      lo.x = 1.0f - n;
      break;
    case SliderDirection::BottomToTop:
      hi.y = n;
      break;
    case SliderDirection::TopToBottom:
      lo.y = 1.0f - n;
      break;
  }
  fill->SetAnchorMin(lo);
  fill->SetAnchorMax(hi);
}

void Slider::FromPointer(const PointerEventData& data) {
  const RectTransform* rt = GetComponent<RectTransform>();
  if (rt == nullptr) {
    return;
  }
  const Rect r = rt->ScreenRect();
  float t = 0.0f;
  switch (direction_) {
    case SliderDirection::LeftToRight:
      t = r.width > 0.0f ? (data.position.x - r.x) / r.width : 0.0f;
      break;
    case SliderDirection::RightToLeft:
      // 50 from the left of a rectangle 200 wide gives 1 - 0.25 = 0.75. An empty rectangle gives
      // 0, the minimum, in each direction.
      t = r.width > 0.0f ? 1.0f - (data.position.x - r.x) / r.width : 0.0f;
      break;
    case SliderDirection::BottomToTop:
      t = r.height > 0.0f ? (data.position.y - r.y) / r.height : 0.0f;
      break;
    case SliderDirection::TopToBottom:
      t = r.height > 0.0f ? 1.0f - (data.position.y - r.y) / r.height : 0.0f;
      break;
  }
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  // The base call has already recorded the press; a scripted pointer stops there and leaves the
  // value alone.
  if (IsInteractable() && data.pointerId != EventSystem::ScriptedPointerId) {
    FromPointer(data);
  }
}

void Slider::OnDrag(PointerEventData& data) {
  if (IsInteractable()) {
    FromPointer(data);
  }
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
  data.useDragThreshold = false;
}

}  // namespace engine
