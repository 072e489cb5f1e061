#pragma once

#include <memory>

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture (any kind, render textures included) drawn in the rectangle.
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    SetAllDirty();
  }
  Rect UvRect() const { return uvRect_; }
  void SetUvRect(const Rect& uv) {
    uvRect_ = uv;
    SetVerticesDirty();
  }

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
