#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Vector3.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Transform;
}

namespace game {

// Shrinks a button while it is pressed and brings it back when released.
class JourneyButtonFeedback : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerExitHandler {
 public:
  engine::Ref<engine::Transform> target;  // the component's own when unset
  float pressedScale = 0.95f;
  float duration = 0.08f;
  engine::Vector3 baseScale{1, 1, 1};
  bool pressed = false;

  engine::Transform& T() const;
  void Awake() override;
  void OnDisable() override;
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  void Release();

 private:
  engine::RoutineHandle tween_;
};

}  // namespace game
