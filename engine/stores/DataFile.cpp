/*
 * Forwards both calls unchanged to AtomicFile, so the temporary name given here is the one
 * AtomicFile derives.
 */
#include "engine/stores/DataFile.h"

#include "engine/stores/internal/AtomicFile.h"

namespace engine {

bool DataFile::Write(const std::string& path, std::string_view data, std::string& error) {
  return AtomicFile::Write(path, data, error);
}

std::string DataFile::TempPathFor(const std::string& path) {
  return AtomicFile::TempPathFor(path);
}

}  // namespace engine
