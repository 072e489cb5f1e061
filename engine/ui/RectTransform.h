#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/render/Rect.h"

namespace engine {

enum class RectAxis { Horizontal, Vertical };

// The rectangle of a UI object inside its parent's rectangle. Anchors are fractions of the
// parent's rectangle; the anchored position places the pivot relative to the anchor point
// (the anchors interpolated by the pivot); the size is the anchors' span plus sizeDelta.
// A root canvas's rectangle covers the screen (divided by its scale factor).
class RectTransform : public Component {
 public:
  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v) { anchorMin_ = v; }
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v) { anchorMax_ = v; }
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 v) { pivot_ = v; }
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }

  // Lower-left and upper-right corners relative to the anchors.
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 v);
  // Makes the size along an axis `size`, keeping the anchors.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // Anchors and offsets in one go (stretch helpers).
  void SetAnchorsAndOffsets(Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin, Vector2 offsetMax);

  // In local units, relative to the pivot.
  Rect GetRect() const;
  Vector2 Size() const { return GetRect().Size(); }
  // Where the pivot lies relative to the parent's pivot, in the parent's units.
  Vector2 LocalPivotPosition() const;
  // The rectangle in screen pixels (local scales included, rotation ignored).
  Rect ScreenRect() const;
  // Screen pixels per local unit along each axis.
  Vector2 ScreenScale() const;
  Vector2 ScreenToLocal(Vector2 screenPoint) const;
  bool ContainsScreenPoint(Vector2 screenPoint) const { return ScreenRect().Contains(screenPoint); }

  RectTransform* ParentRect() const;
  // True for the rectangle of a root screen-space canvas, which follows the screen.
  bool DrivenByCanvas() const;

 private:
  struct Placement {
    Vector2 pivot;  // screen position of the pivot
    Vector2 scale;  // screen pixels per local unit
  };
  struct Composed {
    Placement placement;
    Rect rect;  // as GetRect gives it
  };
  // The screen placement and the local rectangle, composed down from the root in one walk.
  Composed Compose() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
