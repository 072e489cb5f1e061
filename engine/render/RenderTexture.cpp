/*
 * Manages a render target whose size is fixed up at construction but whose pixels are allocated
 * only on demand. Pixels() goes through Create, so drawing or clearing works on a texture that was
 * never created or has been released. The active target is a separate slot kept per engine.
 */
#include "engine/render/RenderTexture.h"
#include "engine/core/Engine.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
// The largest side a graphics card takes.
constexpr int maxTextureSide = 16384;

bool ValidSide(int side) {
  return side > 0 && side <= maxTextureSide;
}

struct ActiveTexture {
  std::shared_ptr<RenderTexture> active;
};

// Returns a reference so that SetActive can assign through it. The slot is null until a target is
// set, and it shares ownership, keeping the active texture alive.
std::shared_ptr<RenderTexture>& ActiveSlot() {
  return Engine::CurrentService<ActiveTexture>().active;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : depth_(depthBits), format_(format) {
  if (!ValidSide(width) || !ValidSide(height)) {
    // Logged before the sides are replaced, so the message shows the requested size. Only the bad
    // side becomes 1: 0 x 256 ends up as 1 x 256.
    Log::Error("RenderTexture size must be positive and at most {0} ({1}x{2})", maxTextureSide, width, height);
    width = ValidSide(width) ? width : 1;
    height = ValidSide(height) ? height : 1;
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
  // Repeated calls must not resize again, as that would wipe what has been drawn.
  if (!created_) {
    pixels_.Resize(Width(), Height());
    created_ = true;
  }
  return true;
}

void RenderTexture::Release() {
  created_ = false;
  // Frees the pixel contents but leaves Width() and Height() alone, so a later Create allocates
  // the same size, zeroed.
  pixels_.Resize(0, 0);
  lastRender_.reset();
}

PixelBuffer& RenderTexture::Pixels() {
  Create();
  return pixels_;
}

void RenderTexture::Clear(Color color) {
  Pixels().Fill(color);
}

std::shared_ptr<RenderTexture> RenderTexture::Active() {
  return ActiveSlot();
}

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) {
  ActiveSlot() = std::move(target);
}

}  // namespace engine
