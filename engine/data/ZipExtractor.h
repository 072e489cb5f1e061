#pragma once

#include "engine/data/StoreNames.h"
#include "engine/data/ZipEntryCheck.h"
#include "engine/data/ZipReader.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct ZipLimits {
  std::uint64_t maxEntryBytes = 512ull * 1024 * 1024;
  std::uint64_t maxTotalBytes = 2ull * 1024 * 1024 * 1024;
  std::uint64_t maxEntries = 100000;
  // An entry may expand to at most this many times its compressed size; entries up to
  // `ratioFreeBytes` are not checked (small files of one repeated byte compress very well).
  std::uint64_t maxCompressionRatio = 100;
  std::uint64_t ratioFreeBytes = 1024 * 1024;
  // Top-level names no entry may write or pass through: by default the stores of the same
  // folder ("SaveFiles", "prefs.txt", "device_id", ...); clear it to opt out. A reserved name
  // ending ".corrupt" also reserves its numbered forms (".corrupt2", ...).
  std::vector<std::string> reservedNames = StoreNames::Reserved();
};

struct ZipRefusedEntry {
  std::string name;
  ZipRefusal reason = ZipRefusal::None;
};

struct ZipExtractReport {
  bool ok = false;    // every entry was either extracted or refused
  std::string error;  // why extraction stopped, when !ok
  std::uint64_t entriesSeen = 0;
  std::vector<std::string> files;        // written, relative to the folder
  std::vector<std::string> directories;  // created or already there
  std::vector<ZipRefusedEntry> refused;
};

// Unpacks an archive into a folder, entry by entry in archive order. Names that are
// absolute, carry a drive letter, a backslash, a control character or a ".." segment,
// link entries, and entries that would pass through an existing link or file are refused
// and skipped. An entry larger than the limits or expanding beyond the compression ratio
// (declared or actual) is refused. Each file is written under a temporary name beside its
// own ("..<name>.part") and renamed over it only when whole, so a refused or failed entry
// leaves what was there before. Data is copied in 2048-byte chunks. A write or read failure
// (a bad checksum included) stops the extraction; the entries done so far stay.
class ZipExtractor {
 public:
  using EntryCallback = std::function<void(const ZipEntryInfo&)>;

  static ZipExtractReport Extract(const std::string& archivePath, const std::string& folder,
                                  const ZipLimits& limits = {}, const EntryCallback& onEntry = {});
};

}  // namespace engine
