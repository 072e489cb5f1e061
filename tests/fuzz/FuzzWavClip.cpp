// Any bytes as a WAVE file: a clip with a usable format or none, never a read past the end.
#include "engine/audio/AudioClip.h"
#include "engine/core/LogCapture.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::LogCapture quiet;
  auto clip = engine::AudioClip::FromWav("fuzzed", std::span<const std::uint8_t>(data, size));
  if (clip && (clip->Channels() <= 0 || clip->Frequency() <= 0 || clip->Samples() < 0 ||
               static_cast<std::size_t>(clip->Samples()) > size || !std::isfinite(clip->Length()))) {
    __builtin_trap();
  }
  return 0;
}
