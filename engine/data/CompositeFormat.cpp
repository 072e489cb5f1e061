/*
 * Walks the pattern once from left to right, copying plain characters and replacing each item by
 * its argument. Any syntax error or missing argument returns nullopt at once, so a partly built
 * text never reaches the caller. Arguments that no item names are ignored.
 */
#include "engine/data/CompositeFormat.h"

#include <cstdlib>

namespace engine {

namespace {

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::string> CompositeFormat::Format(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size());
  std::size_t i = 0;
  const std::size_t n = pattern.size();
  while (i < n) {
    const char c = pattern[i];
    if (c == '}') {
      if (i + 1 < n && pattern[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      return std::nullopt;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    // Doubled braces are tested before an item is read, so "{{0}}" comes out as "{0}" and not as
    // an argument.
    if (i + 1 < n && pattern[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    ++i;
    while (i < n && pattern[i] == ' ') ++i;
    if (i >= n || !Digit(pattern[i])) return std::nullopt;
    std::size_t index = 0;
    while (i < n && Digit(pattern[i])) {
      index = index * 10 + static_cast<std::size_t>(pattern[i] - '0');
      // Checking after each digit keeps the number small enough that the next multiplication by
      // ten cannot overflow.
      if (index > 1000000) return std::nullopt;
      ++i;
    }
    while (i < n && pattern[i] == ' ') ++i;
    long alignment = 0;
    if (i < n && pattern[i] == ',') {
      ++i;
      while (i < n && pattern[i] == ' ') ++i;
      bool negative = false;
      if (i < n && pattern[i] == '-') {
        negative = true;
        ++i;
      }
      if (i >= n || !Digit(pattern[i])) return std::nullopt;
      while (i < n && Digit(pattern[i])) {
        alignment = alignment * 10 + (pattern[i] - '0');
        if (alignment > 1000000) return std::nullopt;
        ++i;
      }
      if (negative) alignment = -alignment;
      while (i < n && pattern[i] == ' ') ++i;
    }
    if (i < n && pattern[i] == ':') {
      ++i;
      while (i < n && pattern[i] != '}') {
        if (pattern[i] == '{') return std::nullopt;
        ++i;
      }
    }
    if (i >= n || pattern[i] != '}') return std::nullopt;
    ++i;
    if (index >= args.size()) return std::nullopt;
    const std::string& value = args[index];
    // A positive alignment pads on the left and a negative one on the right: with "abc", "{0,5}"
    // gives two blanks and then the text, "{0,-5}" the text and then two blanks. Longer values are
    // not cut. Width counts bytes, not characters.
    const std::size_t width = static_cast<std::size_t>(std::labs(alignment));
    if (alignment > 0 && value.size() < width) out.append(width - value.size(), ' ');
    out += value;
    if (alignment < 0 && value.size() < width) out.append(width - value.size(), ' ');
  }
  return out;
}

}  // namespace engine
