/*
 * Swaps the shared mesh for a private copy on the first request, after which SharedMesh() returns
 * that copy too.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::GetMesh() {
  if (!owned_) {
    mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
    owned_ = true;
  }
  return mesh_;
}

}  // namespace engine
