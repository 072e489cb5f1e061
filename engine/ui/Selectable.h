#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Base of the controls: interactable (also through the canvas groups above), and the pointer
// state (highlighted while the pointer is over it, pressed while held).
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  // Interactable, enabled on an active object, and allowed by every canvas group above.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_ && IsInteractable(); }
  bool IsHighlighted() const { return highlighted_ && IsInteractable(); }

  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnDisable() override;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  bool highlighted_ = false;
  Ref<Graphic> targetGraphic_;
};

}  // namespace engine
