#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One content file handed to an asset loader.
struct ResourceFile {
  std::string path;            // resource path, without extension ("Skins/Bob")
  std::string extension;       // with the dot (".png")
  std::filesystem::path file;  // the file on disk, inside the content root

  std::optional<std::string> ReadText() const;
  std::optional<std::vector<std::uint8_t>> ReadBytes() const;
};

}  // namespace engine
