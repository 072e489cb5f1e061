/*
 * Checks texts byte by byte with no shared state, and builds the lower-case key. The e-mail and
 * fighter-name checks test the length first, then control characters, then UTF-8. User names skip
 * the UTF-8 check because their permitted characters are all ASCII. Lengths count bytes, not
 * characters.
 */
#include "server/Validation.h"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace gameserver {

namespace {
bool HasControl(std::string_view text) {
  for (char c : text) {
    // Without the cast, a signed char would make UTF-8 bytes from 0x80 up negative, and so below
    // 0x20.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  }
  return false;
}
}  // namespace

bool IsStorableText(std::string_view text) {
  // Stored texts are mostly ASCII: eight bytes at a time while none has the high bit or is zero.
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighs = 0x8080808080808080ull;
  std::size_t i = 0;
  while (i < text.size()) {
    if (i + 8 <= text.size()) {
      std::uint64_t word = 0;
      std::memcpy(&word, text.data() + i, sizeof word);
      // With no high bit set, subtracting 1 per byte raises one only if a byte is zero: 0x41 gives
      // 0x40, 0x00 gives 0xFF.
      if ((word & kHighs) == 0 && ((word - kOnes) & ~word & kHighs) == 0) {
        i += 8;
        continue;
      }
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == 0) return false;
    if (c < 0x80) {
      ++i;
      continue;
    }
    int extra = 0;
    std::uint32_t code = 0;
    if ((c & 0xE0) == 0xC0) {
      extra = 1;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      code = c & 0x07;
    } else {
      return false;
    }
    // A sequence cut off by the end fails before its bytes are read: E2 82 alone has extra 2 and
    // size 2.
    if (i + static_cast<std::size_t>(extra) >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Indexed by extra, this refuses overlong forms: C0 80 decodes to 0, below 0x80.
    static const std::uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (code < minimum[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

bool IsValidUserName(std::string_view name) {
  if (name.size() < 3 || name.size() > 14) return false;
  for (char c : name) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

bool IsValidEmail(std::string_view email) {
  return !email.empty() && email.size() <= 254 && !HasControl(email) && IsStorableText(email);
}

// An empty name passes.
bool IsValidFighterName(std::string_view name) {
  return name.size() <= 64 && !HasControl(name) && IsStorableText(name);
}

// Bytes outside A to Z stay as they are, so accented capitals keep their own key.
std::string UniqueKey(std::string_view text) {
  std::string key(text);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

// The sign counts towards the 19 characters. After a false return value may still have changed:
// "12x" stores 12.
bool ParseInt64(std::string_view text, long long& value) {
  if (text.empty() || text.size() > 19) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

}  // namespace gameserver
