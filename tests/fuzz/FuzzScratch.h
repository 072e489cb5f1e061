#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fuzz {

// A private folder for the targets that read files, made once per run in memory where the
// system offers it (each input overwrites the last; removed at exit).
inline const std::string& ScratchFolder() {
  static const std::string folder = [] {
    std::string made;
    for (const char* base : {"/dev/shm", "/tmp"}) {
      std::string pattern = std::string(base) + "/rf-fuzz-XXXXXX";
      if (::mkdtemp(pattern.data()) != nullptr) {
        made = pattern;
        break;
      }
    }
    if (made.empty()) {
      made = ".";
    } else {
      static const std::string removeAtExit = made;
      std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(removeAtExit, ec);
      });
    }
    return made;
  }();
  return folder;
}

// Writes the input to a file of the scratch folder and returns its path.
inline std::string WriteScratch(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::string path = ScratchFolder() + "/" + name;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

}  // namespace fuzz
