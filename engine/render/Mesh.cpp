/*
 * Keeps a mesh's vertices, normals, texture coordinates and triangles consistent with each other.
 * Vertices must be set first, because the other setters check against their count, and a new
 * vertex array drops whatever no longer fits. A setter that refuses its input logs the reason and
 * leaves the old data alone. SetTriangles refreshes the bounds, while SetVertices leaves them as
 * they were. CombineMeshes gathers transformed copies in local arrays, then passes them through
 * the same setters.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Uv and BlendShapeName return references, so an out-of-range request needs an empty object that
// outlives the call.
const std::vector<Vector2> noUv;
const std::string noName;
constexpr int maxUInt16Index = 65535;
}  // namespace

bool Mesh::SetIndexFormat(IndexFormat format) {
  // Indices start at 0, so 65536 vertices still fit 16 bits (highest index 65535) and 65537 do
  // not.
  if (format == IndexFormat::UInt16 && VertexCount() > maxUInt16Index + 1) {
    Log::Error("Mesh '{0}': {1} vertices need 32-bit indices", name_, VertexCount());
    return false;
  }
  indexFormat_ = format;
  return true;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  // Taken before the move, after which the argument's size can no longer be relied on.
  const std::size_t count = vertices.size();
  vertices_ = std::move(vertices);
  // Only the count is compared: normals of a matching length stay, even if the new positions make
  // them outdated.
  if (normals_.size() != count) {
    normals_.clear();
  }
  for (auto& uv : uvs_) {
    if (uv.size() != count) {
      uv.clear();
    }
  }
  // One index out of range drops the whole list: going from 4 vertices to 3 clears the triangles
  // if any of them uses index 3. The cast is sound because SetTriangles admits no negative index.
  const bool fits =
      std::all_of(triangles_.begin(), triangles_.end(), [count](int i) { return static_cast<std::size_t>(i) < count; });
  if (!fits) {
    triangles_.clear();
  }
}

// An empty array is accepted and removes the normals.
bool Mesh::SetNormals(std::vector<Vector3> normals) {
  if (!normals.empty() && normals.size() != vertices_.size()) {
    Log::Error("Mesh '{0}': {1} normals for {2} vertices", name_, normals.size(), vertices_.size());
    return false;
  }
  normals_ = std::move(normals);
  return true;
}

const std::vector<Vector2>& Mesh::Uv(int channel) const {
  if (channel < 0 || channel >= UvChannels) {
    return noUv;
  }
  return uvs_[channel];
}

bool Mesh::SetUv(int channel, std::vector<Vector2> uv) {
  if (channel < 0 || channel >= UvChannels) {
    Log::Error("Mesh '{0}': no texture coordinate channel {1}", name_, channel);
    return false;
  }
  if (!uv.empty() && uv.size() != vertices_.size()) {
    Log::Error("Mesh '{0}': {1} texture coordinates for {2} vertices", name_, uv.size(), vertices_.size());
    return false;
  }
  uvs_[channel] = std::move(uv);
  return true;
}

// Everything is checked before anything is stored, so a refused list leaves the previous
// triangles. An empty list passes and clears them.
bool Mesh::SetTriangles(std::vector<int> triangles) {
  if (triangles.size() % 3 != 0) {
    Log::Error("Mesh '{0}': {1} indices is not a whole number of triangles", name_, triangles.size());
    return false;
  }
  for (int index : triangles) {
    if (index < 0 || index >= VertexCount()) {
      Log::Error("Mesh '{0}': index {1} refers to a missing vertex", name_, index);
      return false;
    }
    if (indexFormat_ == IndexFormat::UInt16 && index > maxUInt16Index) {
      Log::Error("Mesh '{0}': index {1} needs 32-bit indices", name_, index);
      return false;
    }
  }
  triangles_ = std::move(triangles);
  RecalculateBounds();
  return true;
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from a real vertex rather than the origin keeps the box tight for a mesh that lies
  // far from it.
  Vector3 lo = vertices_.front();
  Vector3 hi = vertices_.front();
  for (const Vector3& v : vertices_) {
    lo = Vector3(std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z));
    hi = Vector3(std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z));
  }
  bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> sums(vertices_.size());
  for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    const Vector3 a = vertices_[static_cast<std::size_t>(triangles_[t])];
    const Vector3 b = vertices_[static_cast<std::size_t>(triangles_[t + 1])];
    const Vector3 c = vertices_[static_cast<std::size_t>(triangles_[t + 2])];
    const Vector3 u = b - a;
    const Vector3 w = c - a;
    // The cross product of two edges. Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1), and swapping
    // the last two flips it, so corner order decides the side. Its length is twice the triangle's
    // area, which makes larger triangles weigh more in the sum.
    const Vector3 n(u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x);
    for (std::size_t k = 0; k < 3; ++k) {
      // Triangles that share an index are smoothed together; separate vertices at the same
      // position are not.
      sums[static_cast<std::size_t>(triangles_[t + k])] = sums[static_cast<std::size_t>(triangles_[t + k])] + n;
    }
  }
  for (Vector3& n : sums) {
    const float len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // A vertex used by no triangle, or whose sum cancels out, has no direction to normalise.
    n = len > 1e-5f ? Vector3(n.x / len, n.y / len, n.z / len) : Vector3();
  }
  normals_ = std::move(sums);
}

void Mesh::AddBlendShape(std::string name) {
  // Unique names let BlendShapeIndex give one answer per name.
  if (BlendShapeIndex(name) >= 0) {
    Log::Error("Mesh '{0}': blend shape '{1}' already exists", name_, name);
    return;
  }
  blendShapes_.push_back(std::move(name));
}

const std::string& Mesh::BlendShapeName(int index) const {
  if (index < 0 || index >= BlendShapeCount()) {
    return noName;
  }
  return blendShapes_[static_cast<std::size_t>(index)];
}

int Mesh::BlendShapeIndex(const std::string& name) const {
  for (std::size_t i = 0; i < blendShapes_.size(); ++i) {
    if (blendShapes_[i] == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// The name, index format and blend shapes are kept.
void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  for (auto& uv : uvs_) {
    uv.clear();
  }
  triangles_.clear();
  bounds_ = Bounds();
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& parts) {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<int> triangles;
  bool allNormals = true;
  bool allUv = true;
  for (const CombineInstance& part : parts) {
    if (part.mesh == nullptr) {
      continue;
    }
    // Normals and coordinates are all or nothing: one part without them would leave the joined
    // array shorter than the vertices, and the setter would refuse it.
    allNormals = allNormals && part.mesh->Normals().size() == part.mesh->Vertices().size();
    allUv = allUv && part.mesh->Uv(0).size() == part.mesh->Vertices().size();
  }
  for (const CombineInstance& part : parts) {
    if (part.mesh == nullptr) {
      continue;
    }
    // Shifts a part's indices past the vertices already gathered: after a part with 4 vertices,
    // index 2 becomes 6.
    const int base = static_cast<int>(vertices.size());
    for (const Vector3& v : part.mesh->Vertices()) {
      // Scale comes first, then rotation, then position; another order would place the part
      // differently.
      const Vector3 scaled(v.x * part.scale.x, v.y * part.scale.y, v.z * part.scale.z);
      vertices.push_back(part.position + part.rotation * scaled);
    }
    if (allNormals) {
      for (const Vector3& n : part.mesh->Normals()) {
        normals.push_back(part.rotation * n);
      }
    }
    if (allUv) {
      uv.insert(uv.end(), part.mesh->Uv(0).begin(), part.mesh->Uv(0).end());
    }
    for (int index : part.mesh->Triangles()) {
      triangles.push_back(base + index);
    }
  }
  // The results are complete in local arrays by now, so this mesh may itself be one of the parts.
  Clear();
  // Widened before SetTriangles, which refuses indices above 65535 in the 16-bit format. A smaller
  // result does not narrow it again.
  if (vertices.size() > static_cast<std::size_t>(maxUInt16Index) + 1) {
    indexFormat_ = IndexFormat::UInt32;
  }
  SetVertices(std::move(vertices));
  if (allNormals) SetNormals(std::move(normals));
  if (allUv) SetUv(0, std::move(uv));
  SetTriangles(std::move(triangles));
  RecalculateBounds();
}

}  // namespace engine
