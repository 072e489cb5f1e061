#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Bounds.h"

namespace engine {

enum class IndexFormat { UInt16, UInt32 };

class Mesh;

// One mesh placed by a pose (scale, then rotation, then position) for Mesh::CombineMeshes.
struct CombineInstance {
  const Mesh* mesh = nullptr;
  Vector3 position;
  Quaternion rotation;
  Vector3 scale{1.0f, 1.0f, 1.0f};
};

// Vertex data, one triangle list and named blend shapes. Setters check the data and keep
// the old value on a mismatch (logged).
class Mesh {
 public:
  static constexpr int UvChannels = 8;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  IndexFormat GetIndexFormat() const { return indexFormat_; }
  // Switching to 16-bit fails while an index above 65535 is in use.
  bool SetIndexFormat(IndexFormat format);

  const std::vector<Vector3>& Vertices() const { return vertices_; }
  // Changing the vertex count drops normals, texture coordinates and triangles that no longer fit.
  void SetVertices(std::vector<Vector3> vertices);
  int VertexCount() const { return static_cast<int>(vertices_.size()); }

  const std::vector<Vector3>& Normals() const { return normals_; }
  bool SetNormals(std::vector<Vector3> normals);
  const std::vector<Vector2>& Uv(int channel = 0) const;
  bool SetUv(int channel, std::vector<Vector2> uv);

  const std::vector<int>& Triangles() const { return triangles_; }
  // Needs a multiple of three indices, each naming an existing vertex.
  bool SetTriangles(std::vector<int> triangles);

  const Bounds& GetBounds() const { return bounds_; }
  void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
  void RecalculateBounds();
  void RecalculateNormals();

  int BlendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
  void AddBlendShape(std::string name);
  const std::string& BlendShapeName(int index) const;
  // -1 when no blend shape has that name.
  int BlendShapeIndex(const std::string& name) const;
  void ClearBlendShapes() { blendShapes_.clear(); }

  // Drops all vertex data and triangles; the name stays.
  void Clear();

  // Replaces this mesh with the placed meshes merged into one triangle list (positions and
  // normals transformed, the first texture coordinates kept where every part has them).
  // Switches to 32-bit indices when the result needs them.
  void CombineMeshes(const std::vector<CombineInstance>& parts);

 private:
  std::string name_;
  IndexFormat indexFormat_ = IndexFormat::UInt16;
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uvs_[UvChannels];
  std::vector<int> triangles_;
  Bounds bounds_;
  std::vector<std::string> blendShapes_;
};

}  // namespace engine
