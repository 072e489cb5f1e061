#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI hierarchy. A root screen-space canvas covers the screen; its scale factor
// converts UI units to screen pixels.
class Canvas : public Component {
 public:
  CanvasRenderMode GetRenderMode() const { return renderMode_; }
  void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
  float ScaleFactor() const;
  // Non-positive or non-finite values are ignored.
  void SetScaleFactor(float factor);
  float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value > 0.0f ? value : 100.0f; }
  Camera* WorldCamera() const { return worldCamera_.Get(); }
  void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value) { overrideSorting_ = value; }

  // No enabled canvas on an active parent.
  bool IsRootCanvas() const;
  const Canvas& RootCanvas() const;
  Canvas& RootCanvas();

  void Awake() override;

  // Runs the layout of every canvas now (the frame does it after its late calls).
  static void ForceUpdateCanvases();

 private:
  CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
  float scaleFactor_ = 1.0f;
  float referencePixelsPerUnit_ = 100.0f;
  Ref<Camera> worldCamera_;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
};

}  // namespace engine
