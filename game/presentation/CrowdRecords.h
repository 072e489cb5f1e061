#pragma once

#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Mesh;
}  // namespace engine

namespace game {

// One baked crowd frame: a vertex position per vertex of the crowd mesh.
struct VecPos {
  std::vector<engine::Vector3> vectorPos;
};

// A frame with its texture coordinates (the baking side's record).
struct Vec {
  std::vector<engine::Vector3> vectorPos;
  std::vector<engine::Vector2> Uv;
};

// A mesh of a sequence with its place in it.
struct MeshSorting {
  std::shared_ptr<engine::Mesh> MeshSequence;
  int MeshIndex = 0;
};

}  // namespace game
