/*
 * Stores an image in memory as four-byte pixels, bottom row first, and moves pixels in and out of
 * it: single reads and writes, blocks, PNG and JPEG decoding, PNG encoding and copies from the
 * active render texture. SetPixel, SetPixels, Reinitialize and ReadPixels mark the texture as
 * pending until Apply is called, while LoadImage applies its own result. The recorded size and the
 * pixel buffer must change together, because coordinates are checked against the first and used on
 * the second. Load and LoadAll go through the resource system and return pointers that own
 * nothing.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

// 8192 x 4096 pixels (128 MB decoded).
constexpr long long maxImagePixels = 8192LL * 4096LL;
// The largest side a graphics card takes.
constexpr int maxTextureSide = 16384;

bool ValidSide(int side) {
  return side > 0 && side <= maxTextureSide;
}

// Compares x with width - w rather than x + w with width, so a huge x cannot overflow the sum. For
// width 8 and w 3 the last valid x is 5. An empty block passes, even at x equal to width.
bool ValidBlock(int x, int y, int w, int h, int width, int height) {
  return x >= 0 && y >= 0 && w >= 0 && h >= 0 && x <= width - w && y <= height - h;
}

// Output callback for the PNG writer: context is the byte vector that EncodeToPNG passes in, and
// data is appended because the writer owns that memory.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : format_(format), mipChain_(mipChain) {
  if (!ValidSide(width) || !ValidSide(height)) {
    Log::Error("Texture2D size must be positive and at most {0} ({1}x{2})", maxTextureSide, width, height);
    // A constructor cannot report failure, so only the bad side is replaced: 0x64 becomes 1x64,
    // which keeps the modulo and clamp in GetPixel valid.
    width = ValidSide(width) ? width : 1;
    height = ValidSide(height) ? height : 1;
  }
  SetSize(width, height);
  pixels_.Resize(width, height);
}

Color Texture2D::GetPixel(int x, int y) const {
  if (WrapMode() == TextureWrapMode::Repeat) {
    // In C++ the remainder of a negative number is negative, hence the added width. With width 4,
    // x = -1 gives -1, then 3, then 3; x = 5 gives 1, then 5, then 1.
    x = ((x % Width()) + Width()) % Width();
    y = ((y % Height()) + Height()) % Height();
  } else {
    x = std::clamp(x, 0, Width() - 1);
    y = std::clamp(y, 0, Height() - 1);
  }
  return pixels_.Get(x, y);
}

void Texture2D::SetPixel(int x, int y, Color color) {
  // Returning before Touch() means that an ignored write does not mark the texture as pending.
  if (!pixels_.InBounds(x, y)) {
    return;
  }
  pixels_.Set(x, y, color);
  Touch();
}

std::vector<Color> Texture2D::GetPixels() const {
  return GetPixels(0, 0, Width(), Height());
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
  std::vector<Color> out;
  // A rejected block returns an empty vector, the same result as a valid block of zero size.
  if (!ValidBlock(x, y, blockWidth, blockHeight, Width(), Height())) {
    Log::Error("Texture2D.GetPixels: block ({0}, {1}, {2}x{3}) lies outside the texture", x, y, blockWidth,
               blockHeight);
    return out;
  }
  out.reserve(static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight));
  for (int row = 0; row < blockHeight; ++row) {
    for (int col = 0; col < blockWidth; ++col) {
      out.push_back(pixels_.Get(x + col, y + row));
    }
  }
  return out;
}

bool Texture2D::SetPixels(std::span<const Color> colors) {
  return SetPixels(0, 0, Width(), Height(), colors);
}

bool Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors) {
  if (!ValidBlock(x, y, blockWidth, blockHeight, Width(), Height())) {
    Log::Error("Texture2D.SetPixels: block ({0}, {1}, {2}x{3}) lies outside the texture", x, y, blockWidth,
               blockHeight);
    return false;
  }
  // Both checks come before the first write, so a refused call leaves every pixel and the pending
  // flag as they were.
  if (colors.size() != static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight)) {
    Log::Error("Texture2D.SetPixels: {0} colours given for a {1}x{2} block", colors.size(), blockWidth, blockHeight);
    return false;
  }
  std::size_t i = 0;
  for (int row = 0; row < blockHeight; ++row) {
    for (int col = 0; col < blockWidth; ++col) {
      // Colours are consumed row by row from the bottom. For a 2x2 block at (1, 1), colors[2]
      // lands on (1, 2).
      pixels_.Set(x + col, y + row, colors[i++]);
    }
  }
  Touch();
  return true;
}

void Texture2D::Apply() {
  pending_ = false;
  ++applyCount_;
}

// Unlike the constructor, a bad size is refused here and the texture keeps its old size and
// pixels.
bool Texture2D::Reinitialize(int width, int height) {
  if (!ValidSide(width) || !ValidSide(height)) {
    Log::Error("Texture2D size must be positive and at most {0} ({1}x{2})", maxTextureSide, width, height);
    return false;
  }
  SetSize(width, height);
  pixels_.Resize(width, height);
  Touch();
  return true;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
  // The decoder takes the length as an int, so a larger span would be cut short by the cast.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    Log::Error("Texture2D.LoadImage: no image data");
    return false;
  }
  int w = 0;
  int h = 0;
  int channels = 0;
  // Images may come from downloads: refuse sizes that would need an outsized buffer.
  if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) == 0) {
    Log::Error("Texture2D.LoadImage: cannot decode image ({0})", stbi_failure_reason());
    return false;
  }
  // The header alone gives the size, so the refusal comes before the pixels are decoded.
  // 16384x2048 is exactly at the limit and passes; 8192x8192 is refused.
  if (static_cast<long long>(w) * static_cast<long long>(h) > maxImagePixels) {
    Log::Error("Texture2D.LoadImage: image of {0}x{1} pixels is too large", w, h);
    return false;
  }
  // The final 4 forces RGBA output, while channels still reports what the file held. Nothing in
  // the texture has changed up to here, so a failed decode leaves it intact.
  stbi_uc* decoded = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (decoded == nullptr) {
    Log::Error("Texture2D.LoadImage: cannot decode image ({0})", stbi_failure_reason());
    return false;
  }
  SetSize(w, h);
  pixels_.Resize(w, h);
  // The decoder gives the top row first; rows here start at the bottom.
  const std::size_t rowBytes = static_cast<std::size_t>(w) * 4u;
  for (int row = 0; row < h; ++row) {
    // With h = 3, decoded row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
    std::memcpy(pixels_.Bytes().data() + static_cast<std::size_t>(h - 1 - row) * rowBytes,
                decoded + static_cast<std::size_t>(row) * rowBytes, rowBytes);
  }
  stbi_image_free(decoded);
  // Only the label follows the file: pixels keep four bytes each even for RGB24.
  format_ = channels == 3 ? TextureFormat::RGB24 : TextureFormat::RGBA32;
  Apply();
  return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
  const int w = Width();
  const int h = Height();
  const std::size_t rowBytes = static_cast<std::size_t>(w) * 4u;
  std::vector<std::uint8_t> flipped(pixels_.Bytes().size());
  // PNG rows run from the top, so the flip done in LoadImage is undone in a copy, leaving the
  // texture itself unchanged.
  for (int row = 0; row < h; ++row) {
    std::memcpy(flipped.data() + static_cast<std::size_t>(row) * rowBytes,
                pixels_.Bytes().data() + static_cast<std::size_t>(h - 1 - row) * rowBytes, rowBytes);
  }
  std::vector<std::uint8_t> out;
  if (stbi_write_png_to_func(&AppendBytes, &out, w, h, 4, flipped.data(), static_cast<int>(rowBytes)) == 0) {
    Log::Error("Texture2D.EncodeToPNG failed");
    // Drops partial output, so an empty result means failure.
    out.clear();
  }
  return out;
}

bool Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
  std::shared_ptr<RenderTexture> active = RenderTexture::Active();
  if (!active) {
    Log::Error("Texture2D.ReadPixels: no active render texture");
    return false;
  }
  const PixelBuffer& src = active->Pixels();
  // The casts drop fractions toward zero: an x of 10.9 reads from column 10.
  const int sx = static_cast<int>(source.x);
  const int sy = static_cast<int>(source.y);
  const int sw = static_cast<int>(source.width);
  const int sh = static_cast<int>(source.height);
  if (!ValidBlock(sx, sy, sw, sh, src.Width(), src.Height())) {
    Log::Error("Texture2D.ReadPixels: source rectangle lies outside the render target");
    return false;
  }
  if (!ValidBlock(destX, destY, sw, sh, Width(), Height())) {
    Log::Error("Texture2D.ReadPixels: destination lies outside the texture");
    return false;
  }
  for (int row = 0; row < sh; ++row) {
    for (int col = 0; col < sw; ++col) {
      pixels_.Set(destX + col, destY + row, src.Get(sx + col, sy + row));
    }
  }
  // Recorded only after both blocks were accepted, so a failed read keeps the previous source.
  source_ = active->LastRender();
  Touch();
  return true;
}

std::shared_ptr<Texture2D> Texture2D::WhiteTexture() {
  // Built on first use and shared by all callers, so a change made through one pointer shows up
  // for everyone.
  static const std::shared_ptr<Texture2D> white = [] {
    auto t = std::make_shared<Texture2D>(4, 4);
    t->SetName("white");
    t->pixels_.Fill(Color(1.0f, 1.0f, 1.0f, 1.0f));
    t->Apply();
    return t;
  }();
  return white;
}

std::shared_ptr<Texture2D> Texture2D::FromImage(std::span<const std::uint8_t> bytes) {
  // The 2x2 size is a placeholder that LoadImage replaces.
  auto t = std::make_shared<Texture2D>(2, 2);
  if (!t->LoadImage(bytes)) {
    return nullptr;
  }
  return t;
}

void Texture2D::RegisterLoader() {
  // The static initializer registers the loader once, so Load and LoadAll can call this every
  // time.
  static const bool registered = [] {
    Resources::RegisterLoader<Texture2D>(
        {".png", ".jpg", ".jpeg"}, [](const ResourceFile& file) -> std::unique_ptr<Texture2D> {
          std::optional<std::vector<std::uint8_t>> bytes = file.ReadBytes();
          if (!bytes) {
            Log::Error("Texture \"{0}\" could not be read", file.path);
            return nullptr;
          }
          auto texture = std::make_unique<Texture2D>(2, 2);
          if (!texture->LoadImage(*bytes)) {
            Log::Error("Texture \"{0}\" is not a PNG or JPEG image", file.path);
            return nullptr;
          }
          const std::size_t slash = file.path.rfind('/');
          texture->SetName(slash == std::string::npos ? file.path : file.path.substr(slash + 1));
          return texture;
        });
    return true;
  }();
  (void)registered;
}

std::shared_ptr<Texture2D> Texture2D::Load(std::string_view path) {
  RegisterLoader();
  Texture2D* texture = Resources::Load<Texture2D>(path);
  // The resource cache owns it; the pointer shares nothing.
  return texture != nullptr ? std::shared_ptr<Texture2D>(std::shared_ptr<Texture2D>(), texture) : nullptr;
}

std::vector<std::shared_ptr<Texture2D>> Texture2D::LoadAll(std::string_view folder) {
  RegisterLoader();
  std::vector<std::shared_ptr<Texture2D>> out;
  for (Texture2D* asset : Resources::LoadAll<Texture2D>(folder)) {
    // As in Load, these pointers carry no ownership, and releasing the vector frees no texture.
    out.push_back(std::shared_ptr<Texture2D>(std::shared_ptr<Texture2D>(), asset));
  }
  return out;
}

}  // namespace engine
