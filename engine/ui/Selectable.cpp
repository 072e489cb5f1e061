/*
 * Records presses and hovering as flags even while interaction is blocked. The getters combine
 * them with IsInteractable when read, so blocking or unblocking shows at once.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
  pressed_ = true;
}
void Selectable::OnPointerUp(PointerEventData& /*data*/) {
  pressed_ = false;
}
void Selectable::OnPointerEnter(PointerEventData& /*data*/) {
  highlighted_ = true;
}
void Selectable::OnPointerExit(PointerEventData& /*data*/) {
  highlighted_ = false;
}

// Clears both flags so a control enabled again does not start out held.
void Selectable::OnDisable() {
  pressed_ = false;
  highlighted_ = false;
}

}  // namespace engine
