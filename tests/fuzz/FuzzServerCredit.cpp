// Any stored GameProgress text and reward through CreditProgress: a refused credit leaves the
// text as it was, and a glove credited twice is listed once.
#include "server/ProgressCredit.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // First byte: the reward kind; up to the first newline: the amount name; the rest: the text.
  if (size == 0) return 0;
  static constexpr std::string_view kKinds[] = {"Gold", "Silver", "AP", "EQ", "Ruby"};
  const std::string_view kind = kKinds[data[0] % 5];
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t newline = rest.find('\n');
  const std::string_view amount = rest.substr(0, newline);
  const std::string original(newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1));
  std::string text = original;
  if (!gameserver::CreditProgress(text, kind, amount)) {
    if (text != original) __builtin_trap();
    return 0;
  }
  if (kind == "EQ") {
    std::string again = text;
    if (!gameserver::CreditProgress(again, kind, amount) || again != text) __builtin_trap();
  }
  return 0;
}
