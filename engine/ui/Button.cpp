/*
 * Runs the click handlers for left pointer clicks and for calls from code, both gated by Press.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

bool Button::Press() {
  if (!IsInteractable()) {
    return false;
  }
  onClick_.Invoke();
  return true;
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left) {
    return;
  }
  Press();
}

}  // namespace engine
