/*
 * Keeps a cached mesh for a UI element and rebuilds it lazily. The setters here only raise the
 * dirty flag; GetMesh later runs the virtual PopulateMesh, then the enabled mesh effects, and
 * clears the flag. The base mesh bakes in the graphic's own colour alone, while EffectiveAlpha
 * combines that colour's alpha with the group alpha separately.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::SetColor(Color color) {
  if (!(color == color_)) {
    color_ = color;
    SetVerticesDirty();
  }
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  SetAllDirty();
}

RectTransform* Graphic::GetRectTransform() const {
  return GetComponent<RectTransform>();
}

Rect Graphic::PixelAdjustedRect() const {
  const RectTransform* rt = GetRectTransform();
  if (rt == nullptr) {
    return Rect();
  }
  const Rect local = rt->GetRect();
  const Rect screen = rt->ScreenRect();
  const Vector2 scale = rt->ScreenScale();
  // A zero scale cannot be divided out, so the local rectangle is returned unrounded.
  if (scale.x == 0.0f || scale.y == 0.0f) {
    return local;
  }
  // Each edge's rounding shift is measured on screen, then divided by the scale: an edge at 10.3
  // with scale 2 moves by -0.3 / 2 = -0.15 local units.
  const float dx0 = (std::round(screen.XMin()) - screen.XMin()) / scale.x;
  const float dy0 = (std::round(screen.YMin()) - screen.YMin()) / scale.y;
  const float dx1 = (std::round(screen.XMax()) - screen.XMax()) / scale.x;
  const float dy1 = (std::round(screen.YMax()) - screen.YMax()) / scale.y;
  return Rect::MinMax(local.XMin() + dx0, local.YMin() + dy0, local.XMax() + dx1, local.YMax() + dy1);
}

Canvas* Graphic::GetCanvas() const {
  return GetGameObject().GetComponentInParent<Canvas>();
}

bool Graphic::IsDrawn() const {
  const Canvas* canvas = GetCanvas();
  return IsActiveAndEnabled() && canvas != nullptr && canvas->Enabled();
}

float Graphic::EffectiveAlpha() const {
  return color_.a * CanvasGroup::GroupAlpha(GetGameObject());
}

void Graphic::PopulateMesh(VertexHelper& mesh) {
  mesh.Clear();
  if (const RectTransform* rt = GetRectTransform()) {
    mesh.AddQuad(rt->GetRect(), Color32::FromColor(color_));
  }
}

const VertexHelper& Graphic::GetMesh() {
  const RectTransform* rt = GetRectTransform();
  const Rect rect = rt != nullptr ? rt->GetRect() : Rect();
  // Comparing the rectangle here lets a resize trigger a rebuild without a call to
  // SetVerticesDirty.
  if (!(rect == lastRect_)) {
    lastRect_ = rect;
    dirty_ = true;
  }
  if (dirty_) {
    PopulateMesh(mesh_);
    // Effects edit the same mesh in turn, so each one sees the result of those before it.
    for (BaseMeshEffect* effect : GetComponents<BaseMeshEffect>()) {
      if (effect->Enabled()) {
        effect->ModifyMesh(mesh_);
      }
    }
    dirty_ = false;
    ++rebuilds_;
  }
  return mesh_;
}

}  // namespace engine
