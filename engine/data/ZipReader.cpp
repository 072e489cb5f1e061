/*
 * Wraps a libzip archive handle for listing entries and streaming their data. Opening comes first;
 * without an open archive the count is 0, an entry has only its index and reading fails with an
 * error. Entries are addressed by their index in the archive.
 */
#include "engine/data/ZipReader.h"

#include <zip.h>

#include <sys/stat.h>

#include <vector>

namespace engine {

ZipReader::~ZipReader() {
  Close();
}

bool ZipReader::Open(const std::string& path, std::string& error) {
  Close();
  int code = 0;
  // ZIP_CHECKCONS adds libzip's stricter consistency checks, so an archive whose headers disagree
  // is refused here.
  archive_ = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (archive_ == nullptr) {
    zip_error_t zipError;
    zip_error_init_with_code(&zipError, code);
    error = std::string("cannot open archive: ") + zip_error_strerror(&zipError);
    zip_error_fini(&zipError);
    return false;
  }
  return true;
}

void ZipReader::Close() {
  if (archive_ != nullptr) {
    // Discards rather than closes: zip_close would write back changes, and this handle only reads.
    zip_discard(archive_);
    archive_ = nullptr;
  }
}

std::uint64_t ZipReader::EntryCount() const {
  if (archive_ == nullptr) {
    return 0;
  }
  zip_int64_t count = zip_get_num_entries(archive_, 0);
  return count < 0 ? 0 : static_cast<std::uint64_t>(count);
}

ZipEntryInfo ZipReader::Entry(std::uint64_t index) const {
  ZipEntryInfo info;
  info.index = index;
  if (archive_ == nullptr) {
    return info;
  }
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive_, index, ZIP_FL_ENC_RAW, &stat) == 0) {
    // libzip marks which fields it could fill; the others keep their defaults, an empty name or
    // size 0.
    if ((stat.valid & ZIP_STAT_NAME) != 0 && stat.name != nullptr) {
      info.name = stat.name;
    }
    if ((stat.valid & ZIP_STAT_SIZE) != 0) {
      info.size = stat.size;
    }
    if ((stat.valid & ZIP_STAT_COMP_SIZE) != 0) {
      info.compressedSize = stat.comp_size;
    }
  }
  info.isDirectory = !info.name.empty() && info.name.back() == '/';
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive_, index, 0, &opsys, &attributes) == 0 && opsys == ZIP_OPSYS_UNIX) {
    // Archives made on Unix keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF,
    // whose type bits 0xA000 mean a symbolic link.
    info.isLink = ((attributes >> 16) & S_IFMT) == S_IFLNK;
  }
  return info;
}

bool ZipReader::Read(std::uint64_t index, const std::function<bool(const char*, std::size_t)>& sink, std::string& error,
                     std::size_t chunkSize) const {
  if (archive_ == nullptr) {
    error = "archive not open";
    return false;
  }
  zip_file_t* file = zip_fopen_index(archive_, index, 0);
  if (file == nullptr) {
    error = std::string("cannot open entry: ") + zip_strerror(archive_);
    return false;
  }
  std::vector<char> buffer(chunkSize == 0 ? 2048 : chunkSize);
  bool ok = true;
  while (true) {
    zip_int64_t got = zip_fread(file, buffer.data(), buffer.size());
    // Can also come after good chunks, so the sink may already hold part of the entry when this
    // returns false.
    if (got < 0) {
      error = std::string("cannot read entry: ") + zip_file_strerror(file);
      ok = false;
      break;
    }
    if (got == 0) {
      break;
    }
    // The buffer is reused for the next chunk, so the sink must use or copy the data before it
    // returns.
    if (!sink(buffer.data(), static_cast<std::size_t>(got))) {
      error = "stopped";
      ok = false;
      break;
    }
  }
  zip_fclose(file);
  return ok;
}

}  // namespace engine
