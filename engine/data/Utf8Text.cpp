/*
 * Decodes, measures, trims and upper-cases UTF-8 text without any locale. The scanning methods
 * share one loop: Decode yields a code point and its byte length, and that length moves the
 * position on. Upper-casing sends each decoded character through a fixed mapping and encodes it
 * again with Append.
 */
#include "engine/data/Utf8Text.h"

namespace engine {

// Needs at < text.size(). An invalid sequence returns its first byte with length 1, set up front
// so that every early return still moves the caller's loop forward. A result of 0x80 or more with
// length 1 therefore marks an invalid byte, since valid characters from there on take at least
// two.
char32_t Utf8Text::Decode(std::string_view text, std::size_t at, std::size_t& length) {
  const auto b0 = static_cast<unsigned char>(text[at]);
  length = 1;
  if (b0 < 0x80) return b0;
  std::size_t need = 0;
  char32_t c = 0;
  if ((b0 & 0xE0) == 0xC0) {
    need = 1;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    need = 2;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    need = 3;
    c = b0 & 0x07;
  } else {
    return b0;
  }
  if (at + need >= text.size()) return b0;
  for (std::size_t i = 1; i <= need; ++i) {
    const auto b = static_cast<unsigned char>(text[at + i]);
    if ((b & 0xC0) != 0x80) return b0;
    c = (c << 6) | (b & 0x3F);
  }
  // Overlong forms and surrogates are invalid.
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  if (c < kMin[need] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return b0;
  length = need + 1;
  return c;
}

// Encodes without validating. U+20AC takes the three-byte branch and becomes E2 82 AC.
void Utf8Text::Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::size_t Utf8Text::Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    units += Decode(text, at, length) > 0xFFFF ? 2 : 1;
  }
  return units;
}

bool Utf8Text::IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string Utf8Text::Trim(std::string_view text) {
  // Starting at the text's size means that no visible character has been found yet; all-blank text
  // leaves begin past end and gives an empty string.
  std::size_t begin = text.size();
  std::size_t end = 0;
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    if (!IsWhiteSpace(Decode(text, at, length))) {
      if (begin == text.size()) begin = at;
      // Moves with each visible character, so inner spaces survive: " a b " ends with begin 1 and
      // end 4, giving "a b".
      end = at + length;
    }
  }
  return begin >= end ? std::string() : std::string(text.substr(begin, end - begin));
}

// Empty text counts as blank.
bool Utf8Text::IsBlank(std::string_view text) {
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    if (!IsWhiteSpace(Decode(text, at, length))) return false;
  }
  return true;
}

namespace {

// Maps one code point to one code point; whatever has no rule here comes back unchanged, such as
// U+00DF.
char32_t Upper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c < 0x80) return c;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;  // Latin-1 letters
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) {  // Latin Extended-A: pairs, upper case first
    // These two leave the block, so they must precede the parity rule, which would turn U+0131
    // into U+0130.
    if (c == 0x131) return 'I';
    if (c == 0x17F) return 'S';
    // In these two runs the upper case is the odd code: U+013A becomes U+0139, while elsewhere
    // U+0101 becomes U+0100.
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (c == 0x138 || c == 0x149) return c;
    if (oddUpper) return (c % 2 == 0) ? c - 1 : c;
    return (c % 2 == 1) ? c - 1 : c;
  }
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;  // Greek
  // Final sigma shares its capital with U+03C3; subtracting 32 would hit the unassigned U+03A2.
  if (c == 0x3C2) return 0x3A3;
  if (c == 0x3AC) return 0x386;
  if (c >= 0x3AD && c <= 0x3AF) return c - 37;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 63;
  if (c >= 0x430 && c <= 0x44F) return c - 32;  // Cyrillic
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

}  // namespace

std::string Utf8Text::ToUpperInvariant(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    const char32_t c = Decode(text, at, length);
    // Encoding an invalid byte would turn it into a real two-byte character.
    if (length == 1 && c >= 0x80) {
      out += text[at];  // an invalid byte stays as it is
    } else {
      Append(out, Upper(c));
    }
  }
  return out;
}

}  // namespace engine
