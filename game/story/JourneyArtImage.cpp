/*
 * Works out which part of a picture lands where in the graphic's rectangle and draws it as one
 * quad. The two Set methods keep sprite and texture exclusive, and the fallback is used only while
 * both are empty. ApplyPlacement writes fit, focus, zoom and crops; GetLayout turns them into
 * window, picture and source rectangles; PopulateMesh clips the picture to the window and maps the
 * clipped corners back to texture coordinates.
 */
#include "game/story/JourneyArtImage.h"

#include <algorithm>

#include "engine/core/Color32.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace game {

std::shared_ptr<engine::Sprite> JourneyArtImage::ActiveSprite() const {
  if (sprite) return sprite;
  return texture ? nullptr : fallback;
}

void JourneyArtImage::Set(std::shared_ptr<engine::Sprite> picture) {
  // Setting the picture already shown is skipped, which saves a rebuild; the texture must be empty
  // too, or it would stay set beside the sprite.
  if (picture == sprite && texture == nullptr) return;
  sprite = std::move(picture);
  texture = nullptr;
  SetAllDirty();
}

void JourneyArtImage::Set(std::shared_ptr<engine::Texture> picture) {
  if (picture == texture && sprite == nullptr) return;
  texture = std::move(picture);
  sprite = nullptr;
  SetAllDirty();
}

void JourneyArtImage::SetFallback(std::shared_ptr<engine::Sprite> picture) {
  fallback = std::move(picture);
  SetAllDirty();
}

JourneyArtImage::Fit JourneyArtImage::ToFit(JourneyArtFit f) {
  switch (f) {
    case JourneyArtFit::Fit:
      return Fit::Contain;
    case JourneyArtFit::Stretch:
      return Fit::Stretch;
    default:
      return Fit::Cover;
  }
}

JourneyArtFit JourneyArtImage::ToArtFit(Fit f) {
  switch (f) {
    case Fit::Contain:
      return JourneyArtFit::Fit;
    case Fit::Stretch:
      return JourneyArtFit::Stretch;
    default:
      return JourneyArtFit::Fill;
  }
}

void JourneyArtImage::ApplyPlacement(const JourneyPictureStyle* style) {
  if (!designCaptured) {
    // The design values are saved before the first overwrite, so a later null or non-custom style
    // can bring them back. Changes made to the fields after this moment do not reach the saved
    // copy.
    designPlacement = {fit, focus, zoom, cropLeft, cropRight, cropTop, cropBottom};
    designCaptured = true;
  }
  const Placement& d = designPlacement;
  if (style != nullptr && style->customPlacement) {
    fit = ToFit(style->fit);
    focus = {std::clamp(style->position.x, 0.0f, 1.0f), std::clamp(style->position.y, 0.0f, 1.0f)};
    zoom = std::clamp(style->zoom, JourneyPictureStyle::MinZoomFor(style->fit), JourneyPictureStyle::MaxZoom);
    // A style cannot set crop amounts of its own: it either keeps those of the design or turns
    // them all off.
    const bool trim = style->trimEdges;
    cropLeft = trim ? d.cropLeft : 0;
    cropRight = trim ? d.cropRight : 0;
    cropTop = trim ? d.cropTop : 0;
    cropBottom = trim ? d.cropBottom : 0;
  } else {
    fit = d.fit;
    focus = d.focus;
    zoom = d.zoom;
    cropLeft = d.cropLeft;
    cropRight = d.cropRight;
    cropTop = d.cropTop;
    cropBottom = d.cropBottom;
  }
  SetVerticesDirty();
}

JourneyPictureStyle JourneyArtImage::DesignPlacement() const {
  // Before the first ApplyPlacement the current fields still are the design, so they are read
  // directly.
  const Placement p = designCaptured ? designPlacement : Placement{fit, focus, zoom};
  JourneyPictureStyle style;
  style.customPlacement = true;
  style.trimEdges = true;
  style.fit = ToArtFit(p.fit);
  style.position = p.focus;
  style.zoom = std::max(p.zoom, 1.0f);
  return style;
}

bool JourneyArtImage::GetLayout(Layout& layout) const {
  layout.window = PixelAdjustedRect();
  layout.picture = layout.window;
  layout.source = engine::Rect(0, 0, 1, 1);
  const std::shared_ptr<engine::Sprite> active = ActiveSprite();
  const engine::Texture* tex = active ? active->GetTexture().get() : texture.get();
  if (tex == nullptr || tex->Width() <= 0 || tex->Height() <= 0) return false;
  const float tw = static_cast<float>(tex->Width());
  const float th = static_cast<float>(tex->Height());
  engine::Rect& src = layout.source;
  if (active) {
    const engine::Rect& r = active->GetRect();
    src = engine::Rect(r.x / tw, r.y / th, r.width / tw, r.height / th);
  }
  // Crops are fractions of the sprite's area, not of the whole texture, and the origin moves first
  // because it needs the uncropped size. With x 0.5, width 0.5 and cropLeft 0.2 alone, x becomes
  // 0.6 and the width 0.4.
  src.x += src.width * cropLeft;
  src.y += src.height * cropBottom;
  src.width *= std::max(1.0f - cropLeft - cropRight, 0.01f);
  src.height *= std::max(1.0f - cropTop - cropBottom, 0.01f);
  const engine::Rect& w = layout.window;
  const float px = src.width * tw;
  const float py = src.height * th;
  // A tiny window or source skips the fit, so the ratios below never divide by a size near zero;
  // the picture then stays equal to the window.
  if (w.width <= 0.5f || w.height <= 0.5f || px < 0.5f || py < 0.5f) return true;
  float sx = w.width;
  float sy = w.height;
  // Contain takes the smaller ratio and Cover the larger. A 200 x 100 picture in a 100 x 100
  // window becomes 100 x 50 with Contain, and stays 200 x 100 with Cover, overhanging by 100
  // across. Stretch keeps the window's size.
  if (fit == Fit::Contain) {
    const float k = std::min(w.width / px, w.height / py);
    sx = px * k;
    sy = py * k;
  } else if (fit == Fit::Cover) {
    const float k = std::max(w.width / px, w.height / py);
    sx = px * k;
    sy = py * k;
  }
  const float z = std::max(zoom, 0.05f);
  const float fx = std::clamp(focus.x, 0.0f, 1.0f);
  const float fy = std::clamp(focus.y, 0.0f, 1.0f);
  // Focus shares out the difference between window and picture. In the Cover example at zoom 1,
  // focus 0.5 moves the picture 50 to the left of the window's edge, and focus 0 lines up the left
  // edges. A picture smaller than the window is placed by the same formula.
  layout.picture = engine::Rect(w.x + (w.width - sx * z) * fx, w.y + (w.height - sy * z) * fy, sx * z, sy * z);
  return true;
}

void JourneyArtImage::PopulateMesh(engine::VertexHelper& mesh) {
  mesh.Clear();
  Layout l;
  if (!GetLayout(l)) return;
  // The quad is the overlap of picture and window, so overhang is cut off and a smaller picture
  // leaves the rest of the window undrawn.
  const float minX = std::max(l.picture.x, l.window.x);
  const float minY = std::max(l.picture.y, l.window.y);
  const float maxX = std::min(l.picture.x + l.picture.width, l.window.x + l.window.width);
  const float maxY = std::min(l.picture.y + l.picture.height, l.window.y + l.window.height);
  if (maxX - minX < 0.01f || maxY - minY < 0.01f || l.picture.width < 0.01f || l.picture.height < 0.01f) return;
  const engine::Color32 color = engine::Color32::FromColor(GetColor());
  // Maps a point linearly from picture to source, so clipping the quad narrows the texture range
  // as well: with the picture at -50, 200 wide, and the window from 0 to 100, the range is 0.25 to
  // 0.75 of the source.
  auto uv = [&l](float x, float y) {
    return engine::Vector2(l.source.x + (x - l.picture.x) / l.picture.width * l.source.width,
                           l.source.y + (y - l.picture.y) / l.picture.height * l.source.height);
  };
  // The triangle indices below depend on this order of corners, which goes round the quad.
  mesh.AddVert(engine::Vector3(minX, minY, 0), color, uv(minX, minY));
  mesh.AddVert(engine::Vector3(minX, maxY, 0), color, uv(minX, maxY));
  mesh.AddVert(engine::Vector3(maxX, maxY, 0), color, uv(maxX, maxY));
  mesh.AddVert(engine::Vector3(maxX, minY, 0), color, uv(maxX, minY));
  mesh.AddTriangle(0, 1, 2);
  mesh.AddTriangle(2, 3, 0);
}

}  // namespace game
