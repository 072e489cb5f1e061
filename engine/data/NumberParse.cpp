/*
 * Parses whole texts into integers and floats, giving nullopt instead of a partial result. Both
 * parsers trim, settle the sign by hand and leave the digits to std::from_chars, which ignores the
 * locale and takes no leading '+'. Float text is first rewritten to use '.', whatever separator
 * the caller names. The repairing variant changes separators before the strict culture parse.
 */
#include "engine/data/NumberParse.h"

#include "engine/data/Culture.h"

#include <charconv>

namespace engine {

namespace {

// A fixed ASCII set; a no-break space is not trimmed and makes the parse fail.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsSpace(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // from_chars accepts a '-' itself, so without this check "+-5" would read as -5.
    if (!text.empty() && text.front() == '-') {
      return std::nullopt;
    }
  }
  if (text.empty()) {
    return std::nullopt;
  }
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  // Stopping early is a failure as well: "12a" leaves the 'a' unread. 2147483648 fails here as a
  // 32-bit integer but passes as a 64-bit one.
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<std::int32_t> NumberParse::Int(std::string_view text) {
  return ParseInteger<std::int32_t>(text);
}

std::optional<std::int64_t> NumberParse::Int64(std::string_view text) {
  return ParseInteger<std::int64_t>(text);
}

std::int32_t NumberParse::IntOr(std::string_view text, std::int32_t fallback) {
  return Int(text).value_or(fallback);
}

std::optional<float> NumberParse::Float(std::string_view text, char decimalSeparator) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // One sign has been taken off already, so a second one, as in "--5", is refused before
  // from_chars could accept it.
  if (text.empty() || text.front() == '+' || text.front() == '-') {
    return std::nullopt;
  }
  std::string buffer;
  buffer.reserve(text.size());
  for (char c : text) {
    if (c == decimalSeparator) {
      buffer += '.';
    } else if (c == '.' || c == ',') {
      return std::nullopt;
    } else {
      buffer += c;
    }
  }
  float value = 0.0f;
  auto [end, error] = std::from_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general);
  if (error != std::errc() || end != buffer.data() + buffer.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::optional<float> NumberParse::FloatInvariant(std::string_view text) {
  return Float(text, '.');
}

std::optional<float> NumberParse::FloatCulture(std::string_view text) {
  return Float(text, Culture::DecimalSeparator());
}

std::string NumberParse::RepairDecimalSeparator(std::string_view text) {
  char mine = Culture::DecimalSeparator();
  char other = mine == ',' ? '.' : ',';
  std::string out(text);
  for (char& c : out) {
    if (c == other) {
      c = mine;
    }
  }
  return out;
}

// Grouped numbers still fail: "1.234,5" ends up with two equal separators, and parsing stops at
// the second.
std::optional<float> NumberParse::FloatRepaired(std::string_view text) {
  return FloatCulture(RepairDecimalSeparator(text));
}

}  // namespace engine
