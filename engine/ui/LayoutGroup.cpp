/*
 * Gives the layout groups their shared geometry: which children count, where an aligned block
 * starts, and how a child is pinned to a position. Positions are distances from the left or top
 * edge of the group. SetChildPositionAlongAxis converts them to anchors and pivots, and changes
 * one axis only.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

// Dereferenced without a check, so the group's object must have a RectTransform.
RectTransform& LayoutGroup::OwnRect() const {
  return *GetComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (Transform* child : GetTransform().Children()) {
    RectTransform* rt = child->GetGameObject().GetComponent<RectTransform>();
    if (rt != nullptr && LayoutUtility::TakesPart(*rt)) {
      out.push_back(rt);
    }
  }
  return out;
}

float LayoutGroup::AlignmentOnAxis(RectAxis axis) const {
  // The value is read as a cell in a grid of three columns: 5 gives 2 * 0.5 = 1 across and 1 * 0.5
  // = 0.5 down.
  const int a = static_cast<int>(childAlignment_);
  return axis == RectAxis::Horizontal ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(RectAxis axis, float required) const {
  const bool h = axis == RectAxis::Horizontal;
  const float size = h ? OwnRect().GetRect().width : OwnRect().GetRect().height;
  const float inner = size - (h ? padding_.Horizontal() : padding_.Vertical());
  const float surplus = inner - required;
  // With size 200, padding 10 on both sides, 100 required and alignment 0.5, the start is 10 + 80
  // * 0.5 = 50.
  return (h ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, RectAxis axis, float pos, float size) {
  // The size comes first because positioning reads it back.
  child.SetSizeWithCurrentAnchors(axis, size);
  SetChildPositionAlongAxis(child, axis, pos);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform& child, RectAxis axis, float pos) {
  // Anchor to the upper-left corner along this axis.
  Vector2 aMin = child.AnchorMin();
  Vector2 aMax = child.AnchorMax();
  Vector2 p = child.AnchoredPosition();
  Vector2 sd = child.SizeDelta();
  // Read before the anchors move, since a stretched child's size depends on them.
  const float size = axis == RectAxis::Horizontal ? child.GetRect().width : child.GetRect().height;
  if (axis == RectAxis::Horizontal) {
    aMin.x = 0.0f;
    aMax.x = 0.0f;
    sd.x = size;
    p.x = pos + size * child.Pivot().x;
  } else {
    aMin.y = 1.0f;
    aMax.y = 1.0f;
    sd.y = size;
    // Y grows upwards, so distances from the top are negative: position 20, size 100 and pivot 0.5
    // give -70.
    p.y = -pos - size * (1.0f - child.Pivot().y);
  }
  child.SetAnchorMin(aMin);
  child.SetAnchorMax(aMax);
  child.SetSizeDelta(sd);
  child.SetAnchoredPosition(p);
}

}  // namespace engine
