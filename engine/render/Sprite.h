#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A rectangle of a texture with a pivot (normalized, 0.5/0.5 is the centre).
class Sprite {
 public:
  // The rectangle is clipped to the texture; a missing texture gives none.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                        Vector2 pivot = Vector2(0.5f, 0.5f), float pixelsPerUnit = 100.0f);
  // The whole texture, pivot in the centre.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);
  // Content images as whole-image sprites by resource path; null (with a warning) when
  // missing or not an image. The sprite lives as long as the engine.
  static std::shared_ptr<Sprite> Load(std::string_view path);
  // Every one under a folder and its sub-folders, in resource-path order.
  static std::vector<std::shared_ptr<Sprite>> LoadAll(std::string_view folder);
  static void RegisterLoader();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::shared_ptr<Texture2D>& GetTexture() const { return texture_; }
  const Rect& GetRect() const { return rect_; }
  Vector2 Pivot() const { return pivot_; }
  // The pivot in pixels from the rectangle's lower-left corner.
  Vector2 PivotPixels() const { return Vector2(pivot_.x * rect_.width, pivot_.y * rect_.height); }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  // Size in world units.
  Vector2 WorldSize() const { return Vector2(rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_); }

 private:
  Sprite() = default;

  std::string name_;
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_ = 100.0f;
};

}  // namespace engine
