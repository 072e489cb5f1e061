#pragma once

#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace game {

// Fits its element into the screen's safe area (with optional minimum insets in pixels).
class JourneySafeArea : public engine::Component {
 public:
  bool left = true;
  bool right = true;
  bool top = true;
  bool bottom = true;
  // Left, right, top, bottom, in pixels.
  float simulateInsets[4] = {0, 0, 0, 0};

  void Apply();
  void OnEnable() override { Apply(); }
  void Update() override;

 private:
  engine::Rect lastSafe_;
  int lastWidth_ = 0;
  int lastHeight_ = 0;
  float lastInsets_[4] = {0, 0, 0, 0};
};

}  // namespace game
