#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, set from code or by pressing and dragging along
// the slider's rectangle. Handlers run when the value changes.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  float MinValue() const { return min_; }
  void SetMinValue(float value);
  float MaxValue() const { return max_; }
  void SetMaxValue(float value);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);
  float Value() const { return value_; }
  // Clamped to the range (rounded half to even with whole numbers).
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float value);
  SliderDirection Direction() const { return direction_; }
  void SetDirection(SliderDirection direction) { direction_ = direction; }
  UiEvent<float>& OnValueChanged() { return onValueChanged_; }
  // Its horizontal (or vertical) anchor max follows the normalized value.
  void SetFillRect(RectTransform* fill);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;

 private:
  void Set(float value, bool notify);
  float Clamp(float value) const;
  void FromPointer(const PointerEventData& data);
  void UpdateVisuals();

  float min_ = 0.0f;
  float max_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  UiEvent<float> onValueChanged_;
  Ref<RectTransform> fill_;
};

}  // namespace engine
