#include "engine/ui/Graphic.h"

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

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(); }

bool Graphic::IsDrawn() const {
  const Canvas* canvas = GetCanvas();
  return IsActiveAndEnabled() && canvas != nullptr && canvas->Enabled();
}

float Graphic::EffectiveAlpha() const { return color_.a * CanvasGroup::GroupAlpha(GetGameObject()); }

void Graphic::PopulateMesh(VertexHelper& mesh) {
  mesh.Clear();
  if (const RectTransform* rt = GetRectTransform()) {
    mesh.AddQuad(rt->GetRect(), Color32::FromColor(color_));
  }
}

const VertexHelper& Graphic::GetMesh() {
  const RectTransform* rt = GetRectTransform();
  const Rect rect = rt != nullptr ? rt->GetRect() : Rect();
  if (!(rect == lastRect_)) {
    lastRect_ = rect;
    dirty_ = true;
  }
  if (dirty_) {
    PopulateMesh(mesh_);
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
