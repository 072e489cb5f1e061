// Any get.php or mp_misc.php body: the readers take rows or refuse the body, never more.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/cloud_save/UploadDB.h"
#include "game/sync/CheckVersion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  std::vector<game::UploadDB::UserProgress> rows;
  std::string error;
  if (game::UploadDB::ReadRows(body, rows, error)) {
    // An accepted body may hold no rows, so front() is reached only after the empty check.
    if (!rows.empty() && rows.front().DeviceID.empty()) __builtin_trap();
  } else if (!rows.empty()) {
    // A refusal must not leave rows read before the bad part.
    __builtin_trap();
  }
  if (auto misc = game::CheckVersion::ReadReply(body)) {
    for (const auto& row : *misc) {
      if (auto version = game::CheckVersion::VersionInt(row.value)) {
        if (*version < 0) __builtin_trap();
      }
    }
  }
  // The raw body also goes straight to the converter, so texts that ReadReply would refuse reach
  // it too.
  game::CheckVersion::VersionInt(body);
  return 0;
}
