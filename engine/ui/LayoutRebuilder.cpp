#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// An object of the tree with what lays it out (most objects have neither, and are left out).
struct LayoutEntry {
  GameObject* object;
  std::vector<ContentSizeFitter*> fitters;
  std::vector<LayoutGroup*> groups;
  std::vector<int> place;  // sibling indices from the root down: sorts parents first, then children in order
};

void Fit(const LayoutEntry& entry, RectAxis axis) {
  for (ContentSizeFitter* fitter : entry.fitters) {
    if (fitter->Enabled()) {
      fitter->SetLayout(axis);
    }
  }
}

// The path of sibling indices from `root` down to `object`, or false when it lies elsewhere.
bool PlaceUnder(const Transform& root, const Transform& object, std::vector<int>& place) {
  place.clear();
  for (const Transform* t = &object; t != &root; t = t->Parent()) {
    if (t->Parent() == nullptr) {
      return false;
    }
    place.push_back(t->GetSiblingIndex());
  }
  std::reverse(place.begin(), place.end());
  return true;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  if (!root.GetGameObject().ActiveInHierarchy()) {
    return;
  }
  RebuildLayout(root, LayoutHolders());
}

std::vector<GameObject*> LayoutRebuilder::LayoutHolders() {
  // Found through the engine's per-type lists rather than a walk of every tree.
  std::vector<GameObject*> holders;
  for (ContentSizeFitter* fitter : Object::FindObjectsOfType<ContentSizeFitter>()) {
    holders.push_back(&fitter->GetGameObject());
  }
  for (LayoutGroup* group : Object::FindObjectsOfType<LayoutGroup>()) {
    holders.push_back(&group->GetGameObject());
  }
  std::sort(holders.begin(), holders.end());
  holders.erase(std::unique(holders.begin(), holders.end()), holders.end());
  return holders;
}

void LayoutRebuilder::RebuildLayout(RectTransform& root, const std::vector<GameObject*>& holders) {
  if (!root.GetGameObject().ActiveInHierarchy()) {
    return;
  }
  // The holders inside the tree, put in the walk's order (parents first, children in sibling
  // order).
  std::vector<LayoutEntry> entries;
  std::vector<int> place;
  for (GameObject* object : holders) {
    if (!PlaceUnder(root.GetTransform(), object->GetTransform(), place)) {
      continue;
    }
    LayoutEntry entry{object, object->GetComponents<ContentSizeFitter>(), {}, place};
    if (object->GetComponent<RectTransform>() != nullptr) entry.groups = object->GetComponents<LayoutGroup>();
    if (!entry.fitters.empty() || !entry.groups.empty()) entries.push_back(std::move(entry));
  }
  std::sort(entries.begin(), entries.end(),
            [](const LayoutEntry& a, const LayoutEntry& b) { return a.place < b.place; });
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
