#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class Controller;
class InputScript;

// On each fight button: routes a pointer-down to the controls by the button's code (1 to 6 the
// punches, 7 and 8 the special buttons, 9 dodge, 10 block). A press on a disabled button does
// nothing.
class ButtonPressedHandler : public engine::Component, public engine::IPointerDownHandler {
 public:
  void OnPointerDown(engine::PointerEventData& data) override;
  // The action of a code, as a press runs it.
  void Press();

  engine::Ref<Controller> controllerScript;
  std::int32_t SwitchInt = 0;
  engine::Ref<InputScript> InputS;
};

}  // namespace game
