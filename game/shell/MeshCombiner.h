#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshFilter;
}

namespace game {

// Merges its meshes into one on its own object when the scene starts; the merged objects are
// switched off.
class MeshCombiner : public engine::Component {
 public:
  void Start() override;

  std::vector<engine::Ref<engine::MeshFilter>> meshFilters;
};

}  // namespace game
