/*
 * Shows a percentage as text and as an image fill, skipping whichever is missing: 12.5 gives "12
 * %" and a fill of 0.125.
 */
#include "game/economy/calcprozent.h"

#include <cmath>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void calcprozent::refresh(float percent) {
  localprocent = percent;
  if (engine::Text* text = y.Get()) {
    text->SetText(std::to_string(static_cast<long long>(std::nearbyint(percent))) + " %");
  }
  if (engine::Image* image = x.Get()) image->SetFillAmount(percent / 100.0f);
}

}  // namespace game
