#pragma once

#include <cstdint>
#include <string>

namespace enginetest {

// The smallest MP4 a duration can be read from: a file-type box and a movie header.
inline std::string MovieBytes(double seconds) {
  auto put32 = [](std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
  };
  std::string m;
  put32(m, 16);
  m += "ftypisom";
  put32(m, 0);
  put32(m, 8 + 8 + 100);
  m += "moov";
  put32(m, 8 + 100);
  m += "mvhd";
  put32(m, 0);
  put32(m, 0);
  put32(m, 0);
  put32(m, 1000);
  put32(m, static_cast<std::uint32_t>(seconds * 1000));
  m.resize(m.size() + 80, '\0');
  return m;
}

}  // namespace enginetest
