// Any bytes as a downloaded archive, unpacked for real: every file written lies inside the
// folder, the stores' names and temporaries are left alone, and nothing appears beside it.
#include "engine/core/LogCapture.h"
#include "engine/data/ZipExtractor.h"

#include "tests/fuzz/FuzzScratch.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path root = fs::path(fuzz::ScratchFolder()) / "zip";
  const fs::path folder = root / "data";
  std::error_code ec;
  fs::remove_all(root, ec);
  fs::create_directories(folder, ec);
  // This known content is read back after extraction, so an entry named prefs.txt that overwrote
  // it would trap.
  std::ofstream(folder / "prefs.txt") << "kept";
  // The archive sits beside the zip folder, not in it, so the later scan of root does not meet it.
  const std::string archive = fuzz::WriteScratch("archive.zip", data, size);

  engine::LogCapture quiet;
  engine::ZipLimits limits;
  limits.maxEntryBytes = 256 << 10;
  limits.maxTotalBytes = 1 << 20;
  limits.maxEntries = 32;
  engine::ZipExtractReport report = engine::ZipExtractor::Extract(archive, folder.string(), limits);
  if (!report.ok && report.error.empty()) {
    __builtin_trap();
  }
  for (const std::string& file : report.files) {
    const fs::path path = folder / file;
    // symlink_status does not follow links, so a link to a regular file fails here. The canonical
    // path then resolves links among the parent folders before the prefix is compared.
    if (!fs::is_regular_file(fs::symlink_status(path, ec)) ||
        fs::weakly_canonical(path, ec).string().rfind(folder.string() + "/", 0) != 0) {
      __builtin_trap();
    }
  }
  std::ifstream prefs(folder / "prefs.txt");
  std::string kept;
  prefs >> kept;
  if (kept != "kept") {
    __builtin_trap();
  }
  for (const auto& entry : fs::directory_iterator(root, ec)) {
    if (entry.path() != folder) {
      __builtin_trap();
    }
  }
  for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // "..a.part" has eight characters and traps; "...part" has seven and passes.
    if (name.size() > 7 && name.rfind("..", 0) == 0 && name.find(".part") != std::string::npos) {
      __builtin_trap();  // a temporary left behind
    }
  }
  return 0;
}
