/*
 * Turns the screen's safe area into anchors given as fractions of the screen, and does so again
 * when the screen size, safe area or insets change. Apply records the values it used and Update
 * compares against them each frame, so the anchors are rewritten just on a difference.
 */
#include "game/story/JourneySafeArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace game {

void JourneySafeArea::Apply() {
  auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  lastWidth_ = engine::Screen::Width();
  lastHeight_ = engine::Screen::Height();
  lastSafe_ = engine::Screen::SafeArea();
  std::copy(std::begin(simulateInsets), std::end(simulateInsets), lastInsets_);
  engine::Vector2 min{0, 0};
  engine::Vector2 max{1, 1};
  if (lastWidth_ > 0 && lastHeight_ > 0) {
    const float w = static_cast<float>(lastWidth_);
    const float h = static_cast<float>(lastHeight_);
    const engine::Rect& s = lastSafe_;
    // The larger of safe area and inset wins; they are not added. On a screen 2000 pixels wide,
    // with s.x at 100 and a left inset of 60, min.x is 0.05.
    if (left) min.x = std::max(s.x, simulateInsets[0]) / w;
    if (bottom) min.y = std::max(s.y, simulateInsets[3]) / h;
    if (right) max.x = std::min(s.x + s.width, w - simulateInsets[1]) / w;
    if (top) max.y = std::min(s.y + s.height, h - simulateInsets[2]) / h;
  }
  rect->SetAnchorMin(min);
  rect->SetAnchorMax(max);
  // Zero offset and size make the rect match its anchors exactly.
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({0, 0});
}

void JourneySafeArea::Update() {
  const engine::Rect safe = engine::Screen::SafeArea();
  float moved = 0.0f;
  for (int i = 0; i < 4; ++i) moved += (simulateInsets[i] - lastInsets_[i]) * (simulateInsets[i] - lastInsets_[i]);
  if (safe.x != lastSafe_.x || safe.y != lastSafe_.y || safe.width != lastSafe_.width ||
      safe.height != lastSafe_.height || engine::Screen::Width() != lastWidth_ ||
      engine::Screen::Height() != lastHeight_ || moved >= 1e-10f) {
    Apply();
  }
}

}  // namespace game
