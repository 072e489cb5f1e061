// Any entry name: an accepted name normalizes to a relative path inside the folder.
#include "engine/data/ZipEntryCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view name(reinterpret_cast<const char*>(data), size);
  if (engine::ZipEntryCheck::CheckName(name) != engine::ZipRefusal::None) {
    return 0;
  }
  std::string normal = engine::ZipEntryCheck::Normalize(name);
  if (normal.empty() || normal.front() == '/' || normal.find('\\') != std::string::npos) {
    __builtin_trap();
  }
  // One trailing slash is allowed and removed, so "a/b/" is walked as "a/b", while "a//" still
  // leaves an empty last segment and traps. The check above has ruled out an empty string, which
  // back() needs.
  std::string body = normal.back() == '/' ? normal.substr(0, normal.size() - 1) : normal;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = body.find('/', start);
    std::string segment = body.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (segment.empty() || segment == "." || segment == "..") {
      __builtin_trap();
    }
    if (slash == std::string::npos) {
      break;
    }
    start = slash + 1;
  }
  // Bytes are read as unsigned because, where char is signed, UTF-8 bytes from 0x80 up would be
  // negative and count as below 0x20.
  for (unsigned char c : normal) {
    if (c < 0x20 || c == 0x7f) {
      __builtin_trap();
    }
  }
  // Normalizing must be stable: its result is itself an accepted name and does not change when
  // normalized again.
  if (engine::ZipEntryCheck::CheckName(normal) != engine::ZipRefusal::None ||
      engine::ZipEntryCheck::Normalize(normal) != normal) {
    __builtin_trap();
  }
  return 0;
}
