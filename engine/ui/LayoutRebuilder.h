#pragma once

namespace engine {

class RectTransform;

// Runs the layout of a subtree now: widths for the whole subtree, then heights (text heights
// depend on the widths). Content size fitters size their object before the groups on it place
// the children.
class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
