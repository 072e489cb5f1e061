/*
 * Appends triangles and quads as indices into the vertex list, so vertices must be added before
 * the triangles that name them.
 */
#include "engine/ui/VertexHelper.h"

#include "engine/core/Assert.h"

namespace engine {

void VertexHelper::AddTriangle(int a, int b, int c) {
  ENGINE_ASSERT(
      a >= 0 && b >= 0 && c >= 0 && a < CurrentVertCount() && b < CurrentVertCount() && c < CurrentVertCount(),
      "VertexHelper::AddTriangle index out of range");
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

void VertexHelper::AddQuad(const Rect& rect, Color32 color, const Rect& uv) {
  // Taken before the corners are added, so indices are relative to this quad: with 4 vertices
  // present, the triangles are 4, 5, 6 and 6, 7, 4.
  const int start = CurrentVertCount();
  AddVert(Vector3(rect.XMin(), rect.YMin(), 0.0f), color, Vector2(uv.XMin(), uv.YMin()));
  AddVert(Vector3(rect.XMin(), rect.YMax(), 0.0f), color, Vector2(uv.XMin(), uv.YMax()));
  AddVert(Vector3(rect.XMax(), rect.YMax(), 0.0f), color, Vector2(uv.XMax(), uv.YMax()));
  AddVert(Vector3(rect.XMax(), rect.YMin(), 0.0f), color, Vector2(uv.XMax(), uv.YMin()));
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

}  // namespace engine
