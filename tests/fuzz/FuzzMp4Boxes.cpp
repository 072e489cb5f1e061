// Any bytes as an MP4 file: the box walk finds a finite, non-negative duration or none.
#include "engine/audio/VideoFile.h"

#include "tests/fuzz/FuzzScratch.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto duration = engine::VideoFile::Duration(fuzz::WriteScratch("movie.mp4", data, size));
  if (duration && (!std::isfinite(*duration) || *duration < 0.0)) {
    __builtin_trap();
  }
  return 0;
}
