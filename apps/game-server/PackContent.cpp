// pack-content OUT.zip DIR: packs the regular files under DIR into OUT.zip (libzip, deflated,
// names relative to DIR in path order, fixed times), the archive the local content host serves.
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Exit status 2 means wrong usage; status 1 means the walk or the archive failed.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: pack-content OUT.zip DIR\n";
    return 2;
  }
  const fs::path out = argv[1];
  const fs::path root = argv[2];
  std::vector<fs::path> files;
  std::error_code ec;
  // A failed step sets ec and ends the loop; the check after it then stops before any archive is
  // opened, so a folder read halfway is not packed.
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file() && !it->is_symlink()) files.push_back(it->path());
  }
  if (ec) {
    std::cerr << "pack-content: " << root << ": " << ec.message() << "\n";
    return 1;
  }
  // Directory order is unspecified; sorting makes the entry order depend on the paths alone.
  std::sort(files.begin(), files.end());
  int error = 0;
  zip_t* archive = zip_open(out.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) {
    std::cerr << "pack-content: cannot create " << out << "\n";
    return 1;
  }
  for (const fs::path& file : files) {
    const std::string name = fs::relative(file, root).generic_string();
    zip_source_t* source = zip_source_file(archive, file.c_str(), 0, -1);
    const zip_int64_t index = source != nullptr ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // libzip takes over the source when the add succeeds, so it is freed here only after a
      // failed add.
      if (source != nullptr) zip_source_free(source);
      std::cerr << "pack-content: " << name << ": " << zip_strerror(archive) << "\n";
      zip_discard(archive);
      return 1;
    }
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), 315532800, 0);  // 1980-01-01
  }
  // libzip reads the sources and writes the archive during the close, so a file that cannot be
  // read may surface here. A failed close leaves the handle open, hence the discard.
  if (zip_close(archive) != 0) {
    std::cerr << "pack-content: " << out << ": " << zip_strerror(archive) << "\n";
    zip_discard(archive);
    return 1;
  }
  return 0;
}
