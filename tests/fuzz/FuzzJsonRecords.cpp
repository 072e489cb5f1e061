// Any text through the record reader, the back-to-back array reader and the duplicate-member
// finder: results or clean errors, never a crash or an escaping exception.
#include "engine/data/Json.h"
#include "engine/data/JsonRecordSchema.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Row {
  std::string DeviceID;
  std::optional<std::string> Others;
  int rank = 0;
  std::optional<int> total_reward;
  float win = 0.0f;
  bool banned = false;
  long long ticks = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  static const engine::JsonRecordSchema<Row> schema = [] {
    engine::JsonRecordSchema<Row> s;
    s.Field("DeviceID", &Row::DeviceID)
        .Field("Others", &Row::Others)
        .Field("rank", &Row::rank)
        .Field("total_reward", &Row::total_reward)
        .Field("win", &Row::win)
        .Field("banned", &Row::banned)
        .Field("ticks", &Row::ticks);
    return s;
  }();
  auto rows = schema.ReadArray(text);
  if (!rows.Ok() && rows.Error().type.empty()) {
    __builtin_trap();
  }
  auto arrays = engine::Json::ParseArrays(text);
  if (arrays.Ok()) {
    for (const auto& array : arrays.Value()) {
      (void)schema.FromArray(array);
      std::string written = engine::Json::Write(array);
      if (!engine::Json::ParseArray(written).Ok()) {
        __builtin_trap();
      }
    }
  }
  // A text the parser takes has its duplicate members found, each a path; any other none.
  const std::vector<std::string> duplicates = engine::Json::DuplicateKeys(text);
  if (!duplicates.empty() && !engine::Json::Parse(text).Ok()) {
    __builtin_trap();
  }
  return 0;
}
