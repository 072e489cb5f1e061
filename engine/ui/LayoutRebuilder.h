#pragma once

#include <vector>

namespace engine {

class GameObject;
class RectTransform;

// Runs the layout of a subtree now: widths for the whole subtree, then heights (text heights
// depend on the widths). Content size fitters size their object before the groups on it place
// the children.
class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);

  // The active objects holding a content size fitter or a layout group (by address): what the
  // rebuilds lay out. Laying out adds, removes and (de)activates none, so a pass over several
  // roots finds them once.
  static std::vector<GameObject*> LayoutHolders();
  // ForceRebuildLayoutImmediate with the holders found.
  static void RebuildLayout(RectTransform& root, const std::vector<GameObject*>& holders);
};

}  // namespace engine
