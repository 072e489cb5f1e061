/*
 * Keeps one weight for each blend shape and lets callers set it by index or by name. The name
 * overload turns the name into an index through the mesh and then uses the index path, so both
 * share the same range check. The weights belong to this renderer while the mesh is held by shared
 * pointer, and swapping the mesh discards them.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int maxWeightsWithoutMesh = 4096;
}

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  // Reads mesh_ because the parameter has just been moved from. Old weights are zeroed, since an
  // index may mean another shape in the new mesh; a null mesh leaves the list empty.
  weights_.assign(mesh_ ? static_cast<std::size_t>(mesh_->BlendShapeCount()) : 0u, 0.0f);
}

int SkinnedMeshRenderer::BlendShapeCount() const {
  return mesh_ ? mesh_->BlendShapeCount() : static_cast<int>(weights_.size());
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  // Without a mesh the cap bounds how far one call can grow the list: index 4095 is accepted, 4096
  // is refused.
  const int limit = mesh_ ? mesh_->BlendShapeCount() : maxWeightsWithoutMesh;
  if (index < 0 || index >= limit) {
    Log::Error("SkinnedMeshRenderer on '{0}': blend shape index {1} is out of range (count {2})", Name(), index,
               BlendShapeCount());
    return;
  }
  // Setting index 5 on an empty list makes six entries, with 0 to 4 at zero, and BlendShapeCount()
  // then gives 6 when there is no mesh.
  if (static_cast<std::size_t>(index) >= weights_.size()) {
    weights_.resize(static_cast<std::size_t>(index) + 1, 0.0f);
  }
  weights_[static_cast<std::size_t>(index)] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= weights_.size()) {
    return 0.0f;
  }
  return weights_[static_cast<std::size_t>(index)];
}

int SkinnedMeshRenderer::GetBlendShapeIndex(const std::string& name) const {
  return mesh_ ? mesh_->BlendShapeIndex(name) : -1;
}

bool SkinnedMeshRenderer::SetBlendShapeWeight(const std::string& name, float weight) {
  const int index = GetBlendShapeIndex(name);
  if (index < 0) {
    Log::Error("SkinnedMeshRenderer on '{0}': no blend shape named '{1}'", Name(), name);
    return false;
  }
  SetBlendShapeWeight(index, weight);
  return true;
}

}  // namespace engine
