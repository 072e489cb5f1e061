/*
 * Reads a whole content file in binary mode, so its bytes arrive unchanged; a file that cannot be
 * opened gives nullopt, while an empty file gives an empty value.
 */
#include "engine/core/ResourceFile.h"

#include <fstream>
#include <iterator>

namespace engine {

std::optional<std::string> ResourceFile::ReadText() const {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::vector<std::uint8_t>> ResourceFile::ReadBytes() const {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace engine
