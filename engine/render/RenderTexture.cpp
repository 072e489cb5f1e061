#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
std::shared_ptr<RenderTexture>& ActiveSlot() {
  static std::shared_ptr<RenderTexture> active;
  return active;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : depth_(depthBits), format_(format) {
  if (width <= 0 || height <= 0) {
    Log::Error("RenderTexture size must be positive ({0}x{1})", width, height);
    width = width > 0 ? width : 1;
    height = height > 0 ? height : 1;
  }
  SetSize(width, height);
}

void RenderTexture::SetAntiAliasing(int samples) {
  if (samples == 1 || samples == 2 || samples == 4 || samples == 8) {
    antiAliasing_ = samples;
    return;
  }
  Log::Error("RenderTexture anti-aliasing must be 1, 2, 4 or 8, not {0}", samples);
  antiAliasing_ = 1;
}

bool RenderTexture::Create() {
  if (!created_) {
    pixels_.Resize(Width(), Height());
    created_ = true;
  }
  return true;
}

void RenderTexture::Release() {
  created_ = false;
  pixels_.Resize(0, 0);
}

PixelBuffer& RenderTexture::Pixels() {
  Create();
  return pixels_;
}

void RenderTexture::Clear(Color color) { Pixels().Fill(color); }

std::shared_ptr<RenderTexture> RenderTexture::Active() { return ActiveSlot(); }

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) { ActiveSlot() = std::move(target); }

}  // namespace engine
