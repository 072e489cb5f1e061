/*
 * Finds the root canvas by walking up the parents on each call, so reparenting or disabling a
 * canvas takes effect at the next query. Nested canvases report the root's scale factor, not their
 * own.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiRuntime.h"

namespace engine {

float Canvas::ScaleFactor() const {
  if (!IsRootCanvas()) {
    // Recurses once at most, because the topmost enabled canvas has no enabled canvas above it.
    return RootCanvas().ScaleFactor();
  }
  return scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
  if (std::isfinite(factor) && factor > 0.0f) {
    scaleFactor_ = factor;
  }
}

bool Canvas::IsRootCanvas() const {
  for (Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
    const Canvas* c = t->GetGameObject().GetComponent<Canvas>();
    if (c != nullptr && c->Enabled()) {
      return false;
    }
  }
  return true;
}

const Canvas& Canvas::RootCanvas() const {
  // Each enabled ancestor replaces the last, so the topmost wins; without one, this canvas is its
  // own root.
  const Canvas* root = this;
  for (Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
    const Canvas* c = t->GetGameObject().GetComponent<Canvas>();
    if (c != nullptr && c->Enabled()) {
      root = c;
    }
  }
  return *root;
}

Canvas& Canvas::RootCanvas() {
  return const_cast<Canvas&>(static_cast<const Canvas*>(this)->RootCanvas());
}

void Canvas::Awake() {
  UiRuntime::Ensure();
}

void Canvas::ForceUpdateCanvases() {
  UiRuntime::Ensure().UpdateLayouts();
}

}  // namespace engine
