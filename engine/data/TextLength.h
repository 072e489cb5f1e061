#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Lengths of UTF-8 text in other encodings' units.
class TextLength {
 public:
  // The number of UTF-16 code units the text takes: 1 per character of the basic plane, 2 per
  // character beyond it (an emoji). A byte that starts no valid sequence counts as one unit, as
  // the replacement character it decodes to.
  static std::size_t Utf16(std::string_view utf8);
};

}  // namespace engine
