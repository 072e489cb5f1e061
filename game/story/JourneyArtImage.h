#pragma once

#include <memory>

#include "engine/core/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/ui/Graphic.h"
#include "game/story/JourneyRecords.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace game {

// A graphic that draws one picture into its rectangle with a fit mode, a focus point, a zoom and
// edge crops; the picture is cropped to the rectangle, never drawn outside it.
class JourneyArtImage : public engine::Graphic {
 public:
  enum class Fit { Cover = 0, Stretch = 1, Contain = 2 };
  struct Placement {
    Fit fit = Fit::Cover;
    engine::Vector2 focus{0.5f, 0.5f};
    float zoom = 1.0f;
    float cropLeft = 0, cropRight = 0, cropTop = 0, cropBottom = 0;
  };
  struct Layout {
    engine::Rect window;
    engine::Rect picture;
    engine::Rect source;  // normalized texture coordinates
  };

  std::shared_ptr<engine::Sprite> sprite;
  std::shared_ptr<engine::Texture> texture;
  std::shared_ptr<engine::Sprite> fallback;
  Fit fit = Fit::Cover;
  engine::Vector2 focus{0.5f, 0.5f};
  float cropLeft = 0, cropRight = 0, cropTop = 0, cropBottom = 0;
  float zoom = 1.0f;
  Placement designPlacement;
  bool designCaptured = false;

  const std::shared_ptr<engine::Sprite>& Sprite() const { return sprite; }
  const std::shared_ptr<engine::Texture>& SourceTexture() const { return texture; }
  bool HasArt() const { return sprite != nullptr || texture != nullptr; }
  std::shared_ptr<engine::Sprite> ActiveSprite() const;

  void Set(std::shared_ptr<engine::Sprite> picture);
  void Set(std::shared_ptr<engine::Texture> picture);
  void SetFallback(std::shared_ptr<engine::Sprite> picture);
  void ApplyPlacement(const JourneyPictureStyle* style);
  JourneyPictureStyle DesignPlacement() const;
  static Fit ToFit(JourneyArtFit fit);
  static JourneyArtFit ToArtFit(Fit fit);
  // False when there is nothing to draw.
  bool GetLayout(Layout& layout) const;

 protected:
  void PopulateMesh(engine::VertexHelper& mesh) override;
};

}  // namespace game
