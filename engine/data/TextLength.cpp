/*
 * Counts UTF-16 units by walking UTF-8 text one validated sequence at a time, moving on a single
 * byte wherever validation fails.
 */
#include "engine/data/TextLength.h"

namespace engine {

namespace {

// The length of the valid sequence starting at text[i] and its code point, or 0.
std::size_t Sequence(std::string_view text, std::size_t i, char32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    // The minimum is the smallest code point that needs this length; it exposes overlong forms
    // such as C0 80, which decodes to 0.
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  // Must come before the loop, which reads up to text[i + length - 1].
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    value = (value << 6) | (next & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  codePoint = value;
  return length;
}

}  // namespace

std::size_t TextLength::Utf16(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t codePoint = 0;
    const std::size_t length = Sequence(utf8, i, codePoint);
    if (length == 0) {
      // Resuming at the very next byte makes a cut-off E2 82 count as two units.
      ++units;
      ++i;
      continue;
    }
    units += codePoint >= 0x10000 ? 2 : 1;
    i += length;
  }
  return units;
}

}  // namespace engine
