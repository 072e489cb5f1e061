/*
 * Compares the root canvas width with the last one seen and, on a change, activates the targets
 * whose inclusive width range contains it and deactivates the others. Resetting lastWidth to -1 on
 * enable makes the next LateUpdate apply the rules again.
 */
#include "game/story/JourneyResponsiveRules.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

void JourneyResponsiveRules::LateUpdate() {
  engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
  if (canvas == nullptr) return;
  auto* rect = canvas->RootCanvas().GetGameObject().GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  const float w = rect->GetRect().width;
  if (std::abs(w - lastWidth) < 1e-5f) return;
  lastWidth = w;
  for (const Rule& rule : rules) {
    JourneyUIUtil::SetActive(rule.target.Get(), rule.minCanvasWidth <= w && w <= rule.maxCanvasWidth);
  }
}

}  // namespace game
