/*
 * Packs a list of in-memory items into a zip file through libzip, with names passed on as given,
 * so tests can write folders, symbolic links, uncompressed entries and unusual paths.
 */
#pragma once

#include <sys/stat.h>
#include <zip.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace enginetest {

struct ZipItem {
  std::string name;
  std::string data;
  bool directory = false;
  bool link = false;
  bool stored = false;  // kept uncompressed
};

// Writes an archive of `items` in order to `path` (libzip); throws when libzip refuses.
inline void WriteZip(const std::string& path, const std::vector<ZipItem>& items) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) throw std::runtime_error("zip_open failed: " + path);
  for (const auto& item : items) {
    zip_int64_t index = 0;
    if (item.directory) {
      index = zip_dir_add(archive, item.name.c_str(), ZIP_FL_ENC_RAW);
    } else {
      // The last argument 0 leaves the buffer with the caller. libzip reads it as late as
      // zip_close, so `items` must stay unchanged until then.
      zip_source_t* source = zip_source_buffer(archive, item.data.data(), item.data.size(), 0);
      index = zip_file_add(archive, item.name.c_str(), source, ZIP_FL_ENC_RAW);
    }
    if (index < 0) {
      std::string why = item.name + ": " + zip_strerror(archive);
      zip_discard(archive);
      throw std::runtime_error(why);
    }
    if (item.stored) zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    if (item.link) {
      // Unix keeps the file mode in the upper 16 bits of the external attributes; the item's data
      // serves as the link target.
      zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                       static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
  }
  if (zip_close(archive) != 0) {
    // The text is copied first because zip_discard frees the archive that owns it.
    std::string why = zip_strerror(archive);
    zip_discard(archive);
    throw std::runtime_error("zip_close failed: " + why);
  }
}

}  // namespace enginetest
