#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// A renderer with its own (skinned) mesh and blend-shape weights (0..100 by convention).
// With a mesh, indices are checked against its blend shapes; without one (headless models
// built in code), weights are kept for any index set.
class SkinnedMeshRenderer : public Renderer {
 public:
  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);

  int BlendShapeCount() const;
  // Out of range: logged, ignored.
  void SetBlendShapeWeight(int index, float weight);
  float GetBlendShapeWeight(int index) const;
  // -1 when the mesh has no such blend shape.
  int GetBlendShapeIndex(const std::string& name) const;
  bool SetBlendShapeWeight(const std::string& name, float weight);

  bool UpdateWhenOffscreen() const { return updateWhenOffscreen_; }
  void SetUpdateWhenOffscreen(bool value) { updateWhenOffscreen_ = value; }

 private:
  std::shared_ptr<Mesh> mesh_;
  std::vector<float> weights_;
  bool updateWhenOffscreen_ = false;
};

}  // namespace engine
