/*
 * Passes byte vectors to AtomicFile as a character view without copying them first, setting no
 * size cap, and cuts its temporary path down to the bare file name.
 */
#include "engine/stores/WholeFile.h"

#include <filesystem>
#include <string_view>

#include "engine/stores/internal/AtomicFile.h"

namespace engine {

bool WholeFile::Write(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
  const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return AtomicFile::Write(path, data, error);
}

std::string WholeFile::TempNameFor(const std::string& fileName) {
  return std::filesystem::path(AtomicFile::TempPathFor(fileName)).filename().string();
}

}  // namespace engine
