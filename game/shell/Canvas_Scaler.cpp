/*
 * Awake reads the screen size once, derives the ratio, logs it and sets the scaler on the same
 * object.
 */
#include "game/shell/Canvas_Scaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/NumberFormat.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace game {

float Canvas_Scaler::AspectRatioFactor(int width, int height) {
  // 1920 x 1080 gives about 1.0, 2400 x 1080 about 0.8. Without the casts, integer division would
  // turn 1920 / 1080 into 1.
  return 1.7777778f / (static_cast<float>(width) / static_cast<float>(height));
}

void Canvas_Scaler::Awake() {
  const float r = AspectRatioFactor(engine::Screen::Width(), engine::Screen::Height());
  engine::Log::Info("{0}{1}", r >= 1.0f ? "TO BIG" : "TO SMALL", engine::NumberFormat::GeneralInvariant(r));
  if (auto* scaler = GetGameObject().GetComponent<engine::CanvasScaler>()) {
    scaler->SetMatchWidthOrHeight(r >= 1.0f ? 0.0f : 1.0f);
  }
}

}  // namespace game
