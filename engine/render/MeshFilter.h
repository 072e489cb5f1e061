#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
 public:
  MeshFilter() = default;
  // A copy takes the original's mesh as its shared one and makes its own copy afresh.
  MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_) {}
  MeshFilter& operator=(const MeshFilter& other) {
    Component::operator=(other);
    mesh_ = other.mesh_;
    owned_ = false;
    return *this;
  }

  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    owned_ = false;
  }
  // This filter's own copy of the mesh (made once; an empty mesh when there is none).
  std::shared_ptr<Mesh> GetMesh();

 private:
  std::shared_ptr<Mesh> mesh_;
  bool owned_ = false;
};

}  // namespace engine
