#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The active objects of the tree, parents first (below an active object, its own flag decides).
void PreOrderActive(GameObject& object, std::vector<GameObject*>& out) {
  if (!object.ActiveSelf()) {
    return;
  }
  out.push_back(&object);
  for (Transform* child : object.GetTransform().Children()) {
    PreOrderActive(child->GetGameObject(), out);
  }
}

void PreOrder(GameObject& object, std::vector<GameObject*>& out) {
  if (object.ActiveInHierarchy()) {
    PreOrderActive(object, out);
  }
}

// An object of the tree with what lays it out (most objects have neither, and are left out).
struct LayoutEntry {
  GameObject* object;
  std::vector<ContentSizeFitter*> fitters;
  std::vector<LayoutGroup*> groups;
};

void Fit(const LayoutEntry& entry, RectAxis axis) {
  for (ContentSizeFitter* fitter : entry.fitters) {
    if (fitter->Enabled()) {
      fitter->SetLayout(axis);
    }
  }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  std::vector<GameObject*> objects;
  PreOrder(root.GetGameObject(), objects);
  std::vector<LayoutEntry> entries;
  for (GameObject* object : objects) {
    LayoutEntry entry{object, object->GetComponents<ContentSizeFitter>(), {}};
    if (object->GetComponent<RectTransform>() != nullptr) entry.groups = object->GetComponents<LayoutGroup>();
    if (!entry.fitters.empty() || !entry.groups.empty()) entries.push_back(std::move(entry));
  }
  for (RectAxis axis : {RectAxis::Horizontal, RectAxis::Vertical}) {
    // Inner fitters first, so that groups which keep their children's sizes see the fitted ones.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      Fit(*it, axis);
    }
    for (const LayoutEntry& entry : entries) {
      Fit(entry, axis);
      for (LayoutGroup* group : entry.groups) {
        if (group->Enabled()) {
          group->SetLayout(axis);
        }
      }
    }
  }
}

}  // namespace engine
