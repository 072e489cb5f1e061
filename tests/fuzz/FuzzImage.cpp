// Any bytes as a downloaded or content image: decoded within the pixel cap or refused, the
// size checked before any pixel buffer is made.
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Texture2D.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Engine engine;
  engine::LogCapture quiet;
  auto texture = engine::Texture2D::FromImage(std::span<const std::uint8_t>(data, size));
  if (texture && (texture->Width() <= 0 || texture->Height() <= 0 ||
                  static_cast<long long>(texture->Width()) * texture->Height() > 8192LL * 4096LL)) {
    __builtin_trap();
  }
  return 0;
}
