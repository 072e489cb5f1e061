#pragma once
#include <cstddef>
#include <functional>
#include <string_view>

namespace gameserver {

// Hashes texts by their characters, so that a map keyed by std::string is looked up with a
// view (no key built for the look-up).
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>()(text); }
};

}  // namespace gameserver
