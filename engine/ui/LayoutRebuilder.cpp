#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

void PreOrder(GameObject& object, std::vector<GameObject*>& out) {
  if (!object.ActiveInHierarchy()) {
    return;
  }
  out.push_back(&object);
  for (Transform* child : object.GetTransform().Children()) {
    PreOrder(child->GetGameObject(), out);
  }
}

void Fit(GameObject& object, RectAxis axis) {
  for (ContentSizeFitter* fitter : object.GetComponents<ContentSizeFitter>()) {
    if (fitter->Enabled()) {
      fitter->SetLayout(axis);
    }
  }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  std::vector<GameObject*> objects;
  PreOrder(root.GetGameObject(), objects);
  for (RectAxis axis : {RectAxis::Horizontal, RectAxis::Vertical}) {
    // Inner fitters first, so that groups which keep their children's sizes see the fitted ones.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
      Fit(**it, axis);
    }
    for (GameObject* object : objects) {
      Fit(*object, axis);
      for (LayoutGroup* group : object->GetComponents<LayoutGroup>()) {
        if (group->Enabled() && object->GetComponent<RectTransform>() != nullptr) {
          group->SetLayout(axis);
        }
      }
    }
  }
}

}  // namespace engine
