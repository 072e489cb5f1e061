/*
 * Sets horizontal anchors and offsets from the parent's width, leaving the vertical ones as they
 * are. Apply does the work and records the width it used; Update compares against that record and
 * applies again when the parent's width has changed.
 */
#include "game/story/JourneyMaxWidth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

bool Near(float a, float b) {
  return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-5f);
}

}  // namespace

void JourneyMaxWidth::Apply() {
  auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
  engine::RectTransform* parent = rect != nullptr ? rect->ParentRect() : nullptr;
  if (parent == nullptr) return;
  const float w = parent->GetRect().width;
  lastParentWidth = w;
  const float available = std::max(w - 2.0f * margin, 0.0f);
  // For a parent 1920 wide, margin 10, maximum 1500 and alignment 0.5, available is 1900 and extra
  // 400, so the offsets become 210 and -210.
  const float extra = maxWidth > 0.0f ? available - std::min(available, maxWidth) : 0.0f;
  rect->SetAnchorMin({0.0f, rect->AnchorMin().y});
  rect->SetAnchorMax({1.0f, rect->AnchorMax().y});
  rect->SetOffsetMin({margin + alignment * extra, rect->OffsetMin().y});
  rect->SetOffsetMax({-(margin + (1.0f - alignment) * extra), rect->OffsetMax().y});
}

void JourneyMaxWidth::OnEnable() {
  // If there is no parent yet, this value stays and makes Update apply once one appears.
  lastParentWidth = -1.0f;
  Apply();
}

void JourneyMaxWidth::Update() {
  auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
  engine::RectTransform* parent = rect != nullptr ? rect->ParentRect() : nullptr;
  if (parent != nullptr && !Near(parent->GetRect().width, lastParentWidth)) Apply();
}

}  // namespace game
