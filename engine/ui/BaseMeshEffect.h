#pragma once

#include "engine/core/Component.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

// A component that rewrites the mesh of the graphic on its object after it is generated.
// Effects run in component order.
class BaseMeshEffect : public Component {
 public:
  virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

}  // namespace engine
