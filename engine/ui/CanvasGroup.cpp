/*
 * Combines the groups on an object and its ancestors, walking the hierarchy afresh for each query.
 * Alpha multiplies every group reached, while the two permission queries end at the first group
 * that refuses.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Visits enabled groups from the object upward until fn returns false. A group that ignores its
// parents ends the walk only after the other groups on its object are visited.
template <class F>
void WalkGroups(const GameObject& object, F&& fn) {
  for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->GetGameObject().GetComponents<CanvasGroup>()) {
      if (!g->Enabled()) {
        continue;
      }
      if (!fn(*g)) {
        return;
      }
      stop = stop || g->IgnoreParentGroups();
    }
    if (stop) {
      return;
    }
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
  // NaN needs its own test: it fails both comparisons and would be stored.
  alpha_ = std::isnan(alpha) ? 0.0f : (alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha));
}

float CanvasGroup::GroupAlpha(const GameObject& object) {
  float alpha = 1.0f;
  WalkGroups(object, [&alpha](const CanvasGroup& g) {
    alpha *= g.Alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  WalkGroups(object, [&allowed](const CanvasGroup& g) {
    allowed = g.Interactable();
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  WalkGroups(object, [&allowed](const CanvasGroup& g) {
    allowed = g.BlocksRaycasts();
    return allowed;
  });
  return allowed;
}

}  // namespace engine
