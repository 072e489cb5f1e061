#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and crash-safe whole-file writes.
class AtomicFile {
 public:
  enum class ReadStatus { Ok, Missing, Error };

  // Writes `data` to a temporary file beside `path` (named "..<name>.tmp", which no store
  // name can take), flushes it to disk, renames it over `path` and flushes the folder, so
  // that `path` holds either its old or its new content at any moment. Data over `maxBytes`
  // (what Read would refuse) is not written: the old file stays.
  static bool Write(const std::string& path, std::string_view data, std::string& error,
                    std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());
  // Reads a whole regular file. Anything else (a FIFO, a device, a folder) is an Error, found
  // without blocking; so is a file over `maxBytes`, which is left as it is.
  static ReadStatus Read(const std::string& path, std::string& data, std::string& error,
                         std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max());
  // Removes a file and flushes its folder; a missing file is not an error.
  static bool Remove(const std::string& path, std::string& error);
  // Renames `path` to `path` + suffix (then + "2", "3", ... when taken, never replacing a
  // file; no hard links needed). Returns the new path, or "" with `error` set.
  static std::string MoveAside(const std::string& path, const std::string& suffix, std::string& error);
  // The temporary name Write uses for `path`.
  static std::string TempPathFor(const std::string& path);
  static bool IsTempName(std::string_view fileName);
};

}  // namespace engine
