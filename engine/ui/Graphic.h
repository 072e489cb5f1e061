#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Rect.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Canvas;
class RectTransform;

// Base of everything a canvas draws. Its mesh is rebuilt on demand after a change and passed
// through the mesh effects on its object.
class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }
  // A custom material, or null for the default one.
  const std::shared_ptr<Material>& GetMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material);

  void SetVerticesDirty() { dirty_ = true; }
  void SetAllDirty() { dirty_ = true; }
  bool IsDirty() const { return dirty_; }

  // The generated mesh (rebuilt first when dirty).
  const VertexHelper& GetMesh();
  int RebuildCount() const { return rebuilds_; }
  // The colour's alpha times the canvas groups above.
  float EffectiveAlpha() const;

  RectTransform* GetRectTransform() const;
  // The rectangle with its screen edges on whole pixels, in local units.
  Rect PixelAdjustedRect() const;
  Canvas* GetCanvas() const;
  // Drawn: enabled on an active object under an enabled canvas.
  bool IsDrawn() const;

  void OnEnable() override { SetAllDirty(); }

 protected:
  virtual void PopulateMesh(VertexHelper& mesh);

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  std::shared_ptr<Material> material_;
  bool dirty_ = true;
  int rebuilds_ = 0;
  Rect lastRect_;
  VertexHelper mesh_;
};

}  // namespace engine
