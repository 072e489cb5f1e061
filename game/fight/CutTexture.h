#pragma once

#include <memory>

namespace engine {
class Texture2D;
}  // namespace engine

namespace game {

// Paints a cut onto a fighter's face overlay.
class CutTexture {
 public:
  // aTop composited over aBottom into a new texture of aTop's size; throws
  // std::logic_error when the two differ in size. The inputs are not changed.
  static std::shared_ptr<engine::Texture2D> AlphaBlend(const engine::Texture2D& aBottom, const engine::Texture2D& aTop);
};

}  // namespace game
