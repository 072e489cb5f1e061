/*
 * Creates a uniquely named folder with mkdtemp, which replaces the X letters of the pattern in
 * place, and deletes it on destruction.
 */
#include "tests/engine/core/support/TempDirectory.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace engine {

TempDirectory::TempDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ringfighters-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
}

TempDirectory::~TempDirectory() {
  std::error_code ec;
  // The error_code form reports failure without throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace engine
