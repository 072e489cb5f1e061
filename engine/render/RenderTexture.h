#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/Texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32, Default, DefaultHDR, RGBA8 };

// A target cameras draw into. Headless, a render fills it with the camera's clear colour
// (and whatever a render hook paints); its pixels can be read back.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int depthBits = 24, RenderTextureFormat format = RenderTextureFormat::ARGB32);

  int Depth() const { return depth_; }
  RenderTextureFormat Format() const { return format_; }
  int AntiAliasing() const { return antiAliasing_; }
  // 1, 2, 4 or 8; other values are logged and become 1.
  void SetAntiAliasing(int samples);
  bool Memoryless() const { return memoryless_; }
  void SetMemoryless(bool value) { memoryless_ = value; }

  bool Create();
  void Release();
  bool IsCreated() const { return created_; }

  // Creates the buffer on first use, like a draw would.
  PixelBuffer& Pixels();
  const PixelBuffer& Pixels() const { return pixels_; }
  void Clear(Color color);

  // What the last camera render into this texture drew (none before the first, or after a release).
  const std::optional<RenderRecord>& LastRender() const { return lastRender_; }
  void SetLastRender(RenderRecord record) { lastRender_ = std::move(record); }

  static std::shared_ptr<RenderTexture> Active();
  static void SetActive(std::shared_ptr<RenderTexture> target);

 private:
  int depth_;
  RenderTextureFormat format_;
  int antiAliasing_ = 1;
  bool memoryless_ = false;
  bool created_ = false;
  PixelBuffer pixels_;
  std::optional<RenderRecord> lastRender_;
};

}  // namespace engine
