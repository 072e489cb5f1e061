#pragma once

#include "engine/ui/UiEvent.h"

namespace engine {

// The one Set of the value controls (Slider, Scrollbar): `fitted` (already clamped or snapped)
// replaces `value` when it differs, the visuals follow, then the listeners hear of it unless told
// not to.
template <class Redraw>
void SetControlValue(float& value, float fitted, bool notify, Redraw&& redraw, UiEvent<float>& onValueChanged) {
  if (fitted == value) return;
  value = fitted;
  redraw();
  if (notify) onValueChanged.Invoke(value);
}

}  // namespace engine
