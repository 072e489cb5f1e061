#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UIVertex.h"

namespace game {

// Shades the text on its object from bottom to top, over the whole text or over each glyph.
class JourneyTextGradient : public engine::BaseMeshEffect {
 public:
  enum class Mode { WholeText = 0, PerGlyph = 1 };

  Mode mode = Mode::PerGlyph;
  engine::Color top{1, 1, 1, 1};
  engine::Color bottom{0.62f, 0.62f, 0.62f, 1};
  bool useMiddle = false;
  engine::Color middle{1, 1, 1, 1};
  float middlePosition = 0.45f;  // from the top

  void ModifyMesh(engine::VertexHelper& mesh) override;
  // The colour at t (0 at the bottom, 1 at the top).
  engine::Color ColorAt(float t) const;

 private:
  std::vector<engine::UIVertex> verts_;
};

}  // namespace game
