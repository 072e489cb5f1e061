/*
 * Records touches by finger and classifies each one as a swipe when it ends. Start derives the
 * distance threshold from the screen height, and Update then compares finished touches with it, so
 * Start has to run first.
 */
#include "game/customization/TouchScriptCustomization.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace game {

void TouchScriptCustomization::Start() {
  // On a screen 1080 high the threshold is 54 on both axes.
  minSwipeDistX = minSwipeDistY = static_cast<float>(engine::Screen::Height()) / 20.0f;
  const engine::RectTransform* rect =
      BaseLayer ? BaseLayer->GetComponent<engine::RectTransform>() : GetComponent<engine::RectTransform>();
  if (rect != nullptr) {
    const engine::Vector2 size = rect->SizeDelta();
    engine::Log::Info("Customization base layer: {0} x {1}", size.x, size.y);
  }
}

void TouchScriptCustomization::Update() {
  for (int i = 0; i < engine::Input::TouchCount(); ++i) {
    const engine::Touch& touch = engine::Input::GetTouch(i);
    TouchRecord& record = touches[touch.fingerId];
    // A finger id can be used again, so a new touch overwrites the record left by the previous
    // one.
    if (touch.phase == engine::TouchPhase::Began) record = TouchRecord{touch.position, touch.position, Swipe::None};
    record.current = touch.position;
    if (touch.phase != engine::TouchPhase::Ended) continue;
    const engine::Vector2 d{record.current.x - record.start.x, record.current.y - record.start.y};
    // The longer axis decides, and a tie counts as horizontal. With a threshold of 54, a move of
    // (60, -80) passes the horizontal distance but is longer vertically, so it is Down; (60, 60)
    // is Right; (20, 30) is None.
    if (std::fabs(d.x) >= minSwipeDistX && std::fabs(d.x) >= std::fabs(d.y)) {
      record.swipe = d.x > 0 ? Swipe::Right : Swipe::Left;
    } else if (std::fabs(d.y) >= minSwipeDistY) {
      record.swipe = d.y > 0 ? Swipe::Up : Swipe::Down;
    } else {
      record.swipe = Swipe::None;
    }
  }
}

}  // namespace game
