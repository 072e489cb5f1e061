#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Crash-safe whole-file writes for game code: the file holds either its old or its new
// content at any moment, never a part of it.
class WholeFile {
 public:
  static bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error);
  // The temporary file name a write of `fileName` passes through, in the same folder.
  static std::string TempNameFor(const std::string& fileName);
};

}  // namespace engine
