/*
 * Turns anchors, pivot, anchored position and size delta into local rectangles and places them on
 * the screen. The rectangle and screen queries cache nothing: they walk up the parents, so a
 * change higher up shows in the next call. The walk ends at a root screen-space canvas, sized by
 * the screen, or at an object whose parent has no rectangle. GetRect and LocalPivotPosition stay
 * in local units, while Compose repeats their sums with the scales included and serves the screen
 * queries.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
  return Vector2(a.x * b.x, a.y * b.y);
}
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
  return Vector2(a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y);
}
}  // namespace

// The pivot splits the size around the anchored position: position 10, size delta 100 and pivot
// 0.5 give -40 here and 60 in OffsetMax.
Vector2 RectTransform::OffsetMin() const {
  return anchoredPosition_ - Mul(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
  return anchoredPosition_ + Mul(sizeDelta_, Vector2(1.0f - pivot_.x, 1.0f - pivot_.y));
}

// Moves one corner and keeps the opposite one. From -40 to -20 with position 10, size delta 100
// and pivot 0.5, the size delta becomes 80 and the position 20, so OffsetMax is still 60.
void RectTransform::SetOffsetMin(Vector2 v) {
  const Vector2 offset = v - OffsetMin();
  sizeDelta_ -= offset;
  anchoredPosition_ += Mul(offset, Vector2(1.0f - pivot_.x, 1.0f - pivot_.y));
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 offset = v - OffsetMax();
  sizeDelta_ += offset;
  anchoredPosition_ += Mul(offset, pivot_);
}

void RectTransform::SetAnchorsAndOffsets(Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin, Vector2 offsetMax) {
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  SetOffsetMin(offsetMin);
  SetOffsetMax(offsetMax);
}

RectTransform* RectTransform::ParentRect() const {
  Transform* parent = GetTransform().Parent();
  // Only the direct parent is asked; one without a rectangle counts as no parent, even if an
  // object above it has one.
  return parent == nullptr ? nullptr : parent->GetGameObject().GetComponent<RectTransform>();
}

bool RectTransform::DrivenByCanvas() const {
  const Canvas* canvas = GetComponent<Canvas>();
  return canvas != nullptr && canvas->GetRenderMode() != CanvasRenderMode::WorldSpace && canvas->IsRootCanvas();
}

Rect RectTransform::GetRect() const {
  Vector2 size;
  if (DrivenByCanvas()) {
    // Pixels to canvas units: a screen 1920 wide at scale factor 2 is 960 units wide.
    const float scale = GetComponent<Canvas>()->ScaleFactor();
    size = Vector2(static_cast<float>(Screen::Width()) / scale, static_cast<float>(Screen::Height()) / scale);
  } else {
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent != nullptr ? parent->GetRect().Size() : Vector2();
    // A parent 400 wide with anchors at 0 and 1 and a size delta of -20 gives 380. With equal
    // anchors the parent's size drops out.
    size = Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  }
  return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  const RectTransform* parent = ParentRect();
  const Vector2 parentSize = parent != nullptr ? parent->GetRect().Size() : Vector2();
  if (axis == RectAxis::Horizontal) {
    // GetRect's sum solved for the size delta: size 300 under a parent 400 wide with an anchor
    // span of 0.5 needs 100. The anchored position stays, so the rectangle grows around its pivot.
    sizeDelta_.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
  } else {
    sizeDelta_.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
  }
}

Vector2 RectTransform::LocalPivotPosition() const {
  const RectTransform* parent = ParentRect();
  if (parent == nullptr) {
    return anchoredPosition_;
  }
  const Rect parentRect = parent->GetRect();
  // The parent's Min is measured from the parent's pivot, which makes the result relative to that
  // pivot too.
  const Vector2 anchorPoint = parentRect.Min() + Mul(parentRect.Size(), Lerp(anchorMin_, anchorMax_, pivot_));
  return anchorPoint + anchoredPosition_;
}

RectTransform::Composed RectTransform::Compose() const {
  // One walk up the parents: each level's rectangle is made once and serves both its own
  // placement and the child's (the same sums as GetRect and LocalPivotPosition make).
  const Vector3 ls = GetTransform().LocalScale();
  if (const Canvas* canvas = GetComponent<Canvas>();
      canvas != nullptr && canvas->GetRenderMode() != CanvasRenderMode::WorldSpace && canvas->IsRootCanvas()) {
    const float scale = canvas->ScaleFactor();
    const Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const Vector2 size(static_cast<float>(Screen::Width()) / scale, static_cast<float>(Screen::Height()) / scale);
    // The canvas ignores its own anchors, anchored position and parents; its pivot falls at that
    // fraction of the screen, in pixels.
    return Composed{Placement{Mul(screen, pivot_), Vector2(scale * ls.x, scale * ls.y)},
                    Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y)};
  }
  const RectTransform* parent = ParentRect();
  if (parent == nullptr) {
    // Without a parent rectangle the anchors span nothing, so the size is the size delta alone and
    // the anchored position is used as the screen position.
    const Vector2 size = Mul(Vector2(), anchorMax_ - anchorMin_) + sizeDelta_;
    return Composed{Placement{anchoredPosition_, Vector2(ls.x, ls.y)},
                    Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y)};
  }
  const Composed above = parent->Compose();
  const Vector2 parentSize = above.rect.Size();
  const Vector2 size = Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  const Vector2 anchorPoint = above.rect.Min() + Mul(parentSize, Lerp(anchorMin_, anchorMax_, pivot_));
  const Vector2 localPivot = anchorPoint + anchoredPosition_;
  // The local pivot is in the parent's units, so only the parent's scale applies to it. With a
  // parent scale of 2, a pivot at 30 lies 60 pixels away, and a local scale of 0.5 then makes one
  // unit one pixel.
  return Composed{Placement{above.placement.pivot + Mul(above.placement.scale, localPivot),
                            Mul(above.placement.scale, Vector2(ls.x, ls.y))},
                  Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y)};
}

Vector2 RectTransform::ScreenScale() const {
  return Compose().placement.scale;
}

Rect RectTransform::ScreenRect() const {
  const Composed c = Compose();
  const Placement& p = c.placement;
  const Rect& r = c.rect;
  const Vector2 a = p.pivot + Mul(p.scale, r.Min());
  const Vector2 b = p.pivot + Mul(p.scale, r.Max());
  // A negative scale swaps the corners, so they are sorted again on each axis.
  return Rect::MinMax(a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y);
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
  const Placement p = Compose().placement;
  const Vector2 d = screenPoint - p.pivot;
  // An axis scaled to zero has no inverse and yields 0, the pivot itself.
  return Vector2(p.scale.x != 0.0f ? d.x / p.scale.x : 0.0f, p.scale.y != 0.0f ? d.y / p.scale.y : 0.0f);
}

}  // namespace engine
