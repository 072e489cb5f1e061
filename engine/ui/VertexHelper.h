/*
 * Collects vertices and a flat index list in which each three entries form one triangle, both
 * growing until Clear.
 */
#pragma once

#include <vector>

#include "engine/core/Color32.h"
#include "engine/render/Rect.h"
#include "engine/ui/UIVertex.h"

namespace engine {

// Builds a graphic's mesh: vertices and triangles.
class VertexHelper {
 public:
  // Both lists go together, since indices left behind would point at vertices that no longer
  // exist.
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  int CurrentVertCount() const { return static_cast<int>(vertices_.size()); }
  int CurrentIndexCount() const { return static_cast<int>(indices_.size()); }
  void AddVert(Vector3 position, Color32 color, Vector2 uv) { vertices_.push_back(UIVertex{position, color, uv}); }
  void AddVert(const UIVertex& v) { vertices_.push_back(v); }
  void AddTriangle(int a, int b, int c);
  // Four corners (lower-left, upper-left, upper-right, lower-right) and two triangles.
  void AddQuad(const Rect& rect, Color32 color, const Rect& uv = Rect(0, 0, 1, 1));

  // Vertices can be edited in place, but removing or reordering them would leave the existing
  // indices pointing at the wrong ones.
  std::vector<UIVertex>& Vertices() { return vertices_; }
  const std::vector<UIVertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
