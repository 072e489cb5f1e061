// Any three cloud-save texts: the readers decode or refuse them; every write they decode names a
// save file the store accepts, and the escaping reads back what it wrote.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/stores/SaveAddress.h"
#include "game/cloud_save/CloudPayload.h"
#include "game/common/Stores.h"

namespace {

void Check(const game::CloudPayload::Decoded& decoded) {
  if (!decoded.Ok()) return;
  for (const auto& write : decoded.writes) {
    if (write.preference) continue;
    const engine::SaveAddress address = engine::SaveAddress::Parse(write.address);
    if (!address.tag || !game::Stores::ValidSaveName(address.file)) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  // The row's three texts, separated by NUL bytes.
  const std::size_t first = input.find('\0');
  const std::size_t second = first == std::string::npos ? std::string::npos : input.find('\0', first + 1);
  const std::string progress = input.substr(0, first);
  const std::string fighters = first == std::string::npos ? "" : input.substr(first + 1, second - first - 1);
  const std::string others = second == std::string::npos ? "" : input.substr(second + 1);
  Check(game::CloudPayload::ReadGameProgress(progress));
  Check(game::CloudPayload::ReadFighters(fighters));
  Check(game::CloudPayload::ReadOthers(others));
  if (game::CloudPayload::Unescape(game::CloudPayload::Escape(input)) != input) __builtin_trap();
  if (game::CloudPayload::Escape(input).find('/') != std::string::npos) __builtin_trap();
  return 0;
}
