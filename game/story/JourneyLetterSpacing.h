#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/UIVertex.h"

namespace engine {
class Text;
}

namespace game {

// Adds letter and word spacing to the text on its object, keeping each line's alignment.
class JourneyLetterSpacing : public engine::BaseMeshEffect {
 public:
  float spacing = 0.25f;     // extra space per character, in font sizes
  float wordSpacing = 0.0f;  // extra space per blank, in font sizes
  engine::Ref<engine::Text> text;

  void ModifyMesh(engine::VertexHelper& mesh) override;

 private:
  std::vector<engine::UIVertex> verts_;
};

}  // namespace game
