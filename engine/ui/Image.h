#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite drawn in the rectangle. Filled images show only the fill amount (0..1) of it.
class Image : public Graphic {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  ImageType Type() const { return type_; }
  void SetType(ImageType type);
  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1 (NaN reads as 0).
  void SetFillAmount(float amount);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: the starting edge.
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool value);
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value);

  // The sprite's size in UI units (0 without a sprite).
  float PreferredWidth() const;
  float PreferredHeight() const;
  // The part of the rectangle drawn (preserve-aspect and horizontal or vertical fill applied).
  Rect DrawnRect() const;

 protected:
  void PopulateMesh(VertexHelper& mesh) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  float fillAmount_ = 1.0f;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine
