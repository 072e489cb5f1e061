#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

struct zip;

namespace engine {

struct ZipEntryInfo {
  std::uint64_t index = 0;
  std::string name;
  bool isDirectory = false;  // the name ends with "/"
  bool isLink = false;       // stored as a symbolic link
  std::uint64_t size = 0;    // uncompressed size as the archive declares it
  std::uint64_t compressedSize = 0;
};

// Reads a zip archive's entries in order (libzip).
class ZipReader {
 public:
  ZipReader() = default;
  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

  // Opens an archive file read-only; false with `error` set when it is not a readable zip.
  bool Open(const std::string& path, std::string& error);
  void Close();
  bool IsOpen() const { return archive_ != nullptr; }

  std::uint64_t EntryCount() const;
  ZipEntryInfo Entry(std::uint64_t index) const;

  // Streams an entry's data to `sink` in chunks of at most `chunkSize` bytes; the sink
  // returns false to stop. False with `error` set on a read failure or a stop.
  bool Read(std::uint64_t index, const std::function<bool(const char*, std::size_t)>& sink, std::string& error,
            std::size_t chunkSize = 2048) const;

 private:
  ::zip* archive_ = nullptr;
};

}  // namespace engine
