#pragma once

#include <memory>
#include <vector>

namespace engine {
class Mesh;
}  // namespace engine

namespace game {

// The nine small source figures the big arenas' crowd generator combines: each a body and a
// head (two boxes, 16 vertices, 24 triangles), of its own height and build.
class CrowdFigures {
 public:
  static std::vector<std::shared_ptr<engine::Mesh>> SourceMeshes();
};

}  // namespace game
