/*
 * Reads a movie's length by walking the box structure of an MP4 file, touching only box headers
 * and the movie header. Duration finds the top-level moov box, then mvhd inside its body, and
 * divides the duration stored there by its timescale. Any failed read or impossible size ends in
 * no value.
 */
#include "engine/audio/VideoFile.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

// Bounds the work of one FindBox call, so a file full of tiny boxes cannot keep it reading for
// long.
constexpr int maxBoxes = 4096;

bool Read(std::ifstream& in, std::uint64_t at, void* out, std::size_t n) {
  // A short read leaves the stream in a failed state, in which the seek below would do nothing.
  in.clear();
  in.seekg(static_cast<std::streamoff>(at));
  in.read(static_cast<char*>(out), static_cast<std::streamsize>(n));
  return static_cast<std::size_t>(in.gcount()) == n;
}

std::uint64_t BigEndian(const std::uint8_t* b, int n) {
  std::uint64_t v = 0;
  for (int i = 0; i < n; ++i) {
    v = (v << 8) | b[i];
  }
  return v;
}

// Finds a box of the given type among the boxes in [begin, end); sets its body range.
bool FindBox(std::ifstream& in, std::uint64_t begin, std::uint64_t end, const char* type, std::uint64_t& bodyBegin,
             std::uint64_t& bodyEnd) {
  std::uint64_t at = begin;
  for (int count = 0; count < maxBoxes && at + 8 <= end; ++count) {
    std::array<std::uint8_t, 16> head{};
    if (!Read(in, at, head.data(), 8)) {
      return false;
    }
    // The size covers the header too: 4 bytes of size, then 4 of type, then the body.
    std::uint64_t size = BigEndian(head.data(), 4);
    std::uint64_t header = 8;
    // Size 1 means the real size follows the type as 8 bytes, making the header 16 bytes long.
    if (size == 1) {
      if (!Read(in, at + 8, head.data() + 8, 8)) {
        return false;
      }
      size = BigEndian(head.data() + 8, 8);
      header = 16;
    } else if (size == 0) {
      // Size 0 means the box runs to the end of the enclosing range.
      size = end - at;
    }
    if (size < header || at + size > end) {
      return false;
    }
    if (std::memcmp(head.data() + 4, type, 4) == 0) {
      bodyBegin = at + header;
      bodyEnd = at + size;
      return true;
    }
    at += size;
  }
  return false;
}

}  // namespace

std::optional<double> VideoFile::Duration(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  in.seekg(0, std::ios::end);
  const auto length = static_cast<std::uint64_t>(in.tellg());
  std::uint64_t moovBegin = 0;
  std::uint64_t moovEnd = 0;
  std::uint64_t mvhdBegin = 0;
  std::uint64_t mvhdEnd = 0;
  if (!FindBox(in, 0, length, "moov", moovBegin, moovEnd) ||
      !FindBox(in, moovBegin, moovEnd, "mvhd", mvhdBegin, mvhdEnd)) {
    return std::nullopt;
  }
  std::array<std::uint8_t, 32> body{};
  // The first byte is the version, which decides the layout, so it is read alone; 20 bytes is the
  // least the shorter layout needs.
  if (mvhdEnd - mvhdBegin < 20 || !Read(in, mvhdBegin, body.data(), 1)) {
    return std::nullopt;
  }
  std::uint64_t timescale = 0;
  std::uint64_t duration = 0;
  // Version 1 stores two earlier times in 8 bytes each instead of 4, which moves the timescale
  // from offset 12 to 20 and widens the duration to 8 bytes.
  if (body[0] == 1) {
    if (mvhdEnd - mvhdBegin < 32 || !Read(in, mvhdBegin, body.data(), 32)) {
      return std::nullopt;
    }
    timescale = BigEndian(body.data() + 20, 4);
    duration = BigEndian(body.data() + 24, 8);
    if (duration == 0xFFFFFFFFFFFFFFFFull) {
      return std::nullopt;  // all ones: length unknown
    }
  } else {
    if (!Read(in, mvhdBegin, body.data(), 20)) {
      return std::nullopt;
    }
    timescale = BigEndian(body.data() + 12, 4);
    duration = BigEndian(body.data() + 16, 4);
    if (duration == 0xFFFFFFFFull) {
      return std::nullopt;  // all ones: length unknown
    }
  }
  if (timescale == 0) {
    return std::nullopt;
  }
  // Timescale is units per second: 90000 units at 600 make 150 s.
  return static_cast<double>(duration) / static_cast<double>(timescale);
}

}  // namespace engine
