#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value 0..1 with a handle of a given size (0..1); with two or more steps the value snaps to
// them. Dragging moves the value; handlers get every change.
class Scrollbar : public Selectable, public IDragHandler, public IBeginDragHandler {
 public:
  float Value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float Size() const { return size_; }
  void SetSize(float size);
  int NumberOfSteps() const { return steps_; }
  // 0 or 1: continuous; at most 11 steps.
  void SetNumberOfSteps(int steps);
  ScrollbarDirection Direction() const { return direction_; }
  void SetDirection(ScrollbarDirection direction) { direction_ = direction; }
  UiEvent<float>& OnValueChanged() { return onValueChanged_; }
  void SetHandleRect(RectTransform* handle);

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  void Set(float value, bool notify);
  float Snap(float value) const;
  void UpdateVisuals();

  float value_ = 0.0f;
  float size_ = 0.2f;
  int steps_ = 0;
  ScrollbarDirection direction_ = ScrollbarDirection::LeftToRight;
  UiEvent<float> onValueChanged_;
  Ref<RectTransform> handle_;
  float dragOffset_ = 0.0f;
};

}  // namespace engine
