/*
 * Turns a sprite's proportions and the fill settings into the single quad that represents the
 * image. The setters store a value and mark the mesh dirty; on the next rebuild PopulateMesh asks
 * DrawnRect for the area and colours it. DrawnRect first fits the sprite's aspect ratio and then
 * cuts the result by the fill, so the fill amount is a share of the fitted area.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/Color32.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  SetAllDirty();
}

void Image::SetType(ImageType type) {
  type_ = type;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  // NaN needs its own test because it fails both range comparisons and would otherwise be stored.
  const float clamped = std::isnan(amount) ? 0.0f : (amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount));
  if (clamped != fillAmount_) {
    fillAmount_ = clamped;
    SetVerticesDirty();
  }
}

void Image::SetFillMethod(FillMethod method) {
  fillMethod_ = method;
  SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
  fillOrigin_ = origin;
  SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
  fillClockwise_ = value;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
  preserveAspect_ = value;
  SetVerticesDirty();
}

float Image::PreferredWidth() const {
  if (!sprite_) {
    return 0.0f;
  }
  const Canvas* canvas = GetCanvas();
  const float reference = canvas != nullptr ? canvas->ReferencePixelsPerUnit() : 100.0f;
  // Pixels become UI units through the ratio of the two densities: a sprite 200 pixels wide at 200
  // pixels per unit, with a reference of 100, prefers 100. Without a canvas the reference is 100.
  return sprite_->GetRect().width * reference / sprite_->PixelsPerUnit();
}

float Image::PreferredHeight() const {
  if (!sprite_) {
    return 0.0f;
  }
  const Canvas* canvas = GetCanvas();
  const float reference = canvas != nullptr ? canvas->ReferencePixelsPerUnit() : 100.0f;
  return sprite_->GetRect().height * reference / sprite_->PixelsPerUnit();
}

Rect Image::DrawnRect() const {
  const RectTransform* rt = GetRectTransform();
  if (rt == nullptr) {
    return Rect();
  }
  Rect r = rt->GetRect();
  // Both heights are divisors below, so a zero height skips the fitting.
  if (preserveAspect_ && sprite_ && sprite_->GetRect().height > 0.0f && r.height > 0.0f &&
      (type_ == ImageType::Simple || type_ == ImageType::Filled)) {
    const float spriteRatio = sprite_->GetRect().width / sprite_->GetRect().height;
    const float rectRatio = r.width / r.height;
    // A sprite wider than the rectangle keeps the full width and loses height. At 2:1 in 100 by
    // 100 the height becomes 50, and a pivot of 0.5 places it 25 above the bottom.
    if (spriteRatio > rectRatio) {
      const float h = r.width / spriteRatio;
      r = Rect(r.x, r.y + (r.height - h) * rt->Pivot().y, r.width, h);
    } else {
      const float w = r.height * spriteRatio;
      r = Rect(r.x + (r.width - w) * rt->Pivot().x, r.y, w, r.height);
    }
  }
  if (type_ == ImageType::Filled) {
    if (fillMethod_ == FillMethod::Horizontal) {
      const float w = r.width * fillAmount_;
      // Origin 1 keeps the far edge fixed: a width of 200 filled to 0.25 covers 150 to 200, while
      // any other origin covers 0 to 50.
      r = fillOrigin_ == 1 ? Rect(r.XMax() - w, r.y, w, r.height) : Rect(r.x, r.y, w, r.height);
    } else if (fillMethod_ == FillMethod::Vertical) {
      const float h = r.height * fillAmount_;
      r = fillOrigin_ == 1 ? Rect(r.x, r.YMax() - h, r.width, h) : Rect(r.x, r.y, r.width, h);
    }
  }
  return r;
}

void Image::PopulateMesh(VertexHelper& mesh) {
  mesh.Clear();
  // Radial fills do not shrink the rectangle, so an empty one has to be stopped here.
  if (type_ == ImageType::Filled && fillAmount_ <= 0.0f) {
    return;
  }
  const Rect drawn = DrawnRect();
  if (drawn.width <= 0.0f || drawn.height <= 0.0f) {
    return;
  }
  // Radial fills are drawn as their bounding quad; the fill amount stays readable.
  mesh.AddQuad(drawn, Color32::FromColor(GetColor()));
}

}  // namespace engine
