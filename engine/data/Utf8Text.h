#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Helpers for UTF-8 texts that count, trim and case by code point, as text shown to the player
// needs. Invalid bytes count as one code point each and are kept unchanged.
class Utf8Text {
 public:
  // Length in UTF-16 code units (a code point above U+FFFF counts twice).
  static std::size_t Utf16Length(std::string_view text);
  // Unicode white space (blanks, tabs, line breaks, no-break and typographic spaces).
  static bool IsWhiteSpace(char32_t c);
  static std::string Trim(std::string_view text);
  // Empty or white space only.
  static bool IsBlank(std::string_view text);
  // Upper case by the invariant rules: Latin, Greek and Cyrillic letters; "ß" stays.
  static std::string ToUpperInvariant(std::string_view text);

  // The code point at `at` and its byte length (1 for an invalid byte, which reads as itself).
  static char32_t Decode(std::string_view text, std::size_t at, std::size_t& length);
  static void Append(std::string& out, char32_t c);
};

}  // namespace engine
