#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextureFormat { RGBA32, ARGB32, RGB24, Alpha8 };

// A texture whose pixels live in memory. Pixel (0, 0) is the lower-left corner.
// Reads outside the image clamp to the edge; writes outside it are ignored.
class Texture2D : public Texture {
 public:
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

  TextureFormat Format() const { return format_; }
  bool MipChain() const { return mipChain_; }

  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  // Row by row from the bottom; the whole image.
  std::vector<Color> GetPixels() const;
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
  // Needs exactly width * height colours; anything else is logged and ignored.
  bool SetPixels(std::span<const Color> colors);
  bool SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);

  // Uploads the pending pixel changes; headless this only counts.
  void Apply();
  bool HasPendingChanges() const { return pending_; }
  int ApplyCount() const { return applyCount_; }

  // Resizes to the decoded image. Bad or unsupported bytes leave the texture as it was.
  bool LoadImage(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> EncodeToPNG() const;
  bool Reinitialize(int width, int height);

  // Copies a block of the active render texture to (destX, destY), and what its last render
  // drew as this texture's source.
  bool ReadPixels(const Rect& source, int destX, int destY);
  // The render the pixels were last read from (none for a texture never read from a render).
  const std::optional<RenderRecord>& Source() const { return source_; }

  const std::vector<std::uint8_t>& RawData() const { return pixels_.Bytes(); }
  const PixelBuffer& Pixels() const { return pixels_; }

  static std::shared_ptr<Texture2D> WhiteTexture();
  // Content images (".png", ".jpg", ".jpeg") as textures by resource path; null (with a warning)
  // when missing or not an image. The texture lives as long as the engine.
  static std::shared_ptr<Texture2D> Load(std::string_view path);
  // Every one under a folder and its sub-folders, in resource-path order.
  static std::vector<std::shared_ptr<Texture2D>> LoadAll(std::string_view folder);
  static void RegisterLoader();
  static std::shared_ptr<Texture2D> FromImage(std::span<const std::uint8_t> bytes);

 private:
  void Touch() { pending_ = true; }

  TextureFormat format_;
  bool mipChain_;
  PixelBuffer pixels_;
  std::optional<RenderRecord> source_;
  bool pending_ = false;
  int applyCount_ = 0;
};

}  // namespace engine
