#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Calls its click handlers, in order, when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<>& OnClick() { return onClick_; }
  // A click from code: runs the handlers when the button is interactable.
  bool Press();

  void OnPointerClick(PointerEventData& data) override;

 private:
  UiEvent<> onClick_;
};

}  // namespace engine
