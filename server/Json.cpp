/*
 * Writes JSON by appending to strings: AppendJsonString quotes and escapes one text, and
 * JsonObject builds a flat object with it. Key puts the comma, the name and the colon, an Add
 * method then appends the value, and Finish closes the brace. Names are escaped in the Standard
 * style whatever the object's own style, which applies to string values alone.
 */
#include "server/Json.h"

#include <cmath>
#include <cstdio>

namespace gameserver {

namespace {
void AppendUnicodeEscape(std::string& out, unsigned char c) {
  static const char* digits = "0123456789abcdef";
  out += "\\u00";
  out += digits[c >> 4];
  out += digits[c & 0xF];
}
}  // namespace

void AppendJsonString(std::string& out, std::string_view text, JsonStyle style) {
  out += '"';
  const bool framed = style != JsonStyle::Standard;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, so that bytes from 0x80 up are not taken for control characters and pass
    // unchanged.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '[':
      case ']':
        if (framed) {
          AppendUnicodeEscape(out, c);
        } else {
          out += static_cast<char>(c);
        }
        break;
      default:
        if (c < 0x20) {
          AppendUnicodeEscape(out, c);
        } else if (style == JsonStyle::FramedNoNull && c == 'l' && i >= 3 && text.substr(i - 3, 4) == "null") {
          // The last "l" of every "null" is escaped, so the body never holds "null".
          AppendUnicodeEscape(out, c);
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

void JsonObject::Key(std::string_view key) {
  // The text starts as "{", so a length of 1 means no member precedes this one.
  if (text_.size() > 1) text_ += ',';
  AppendJsonString(text_, key, JsonStyle::Standard);
  text_ += ':';
}

JsonObject& JsonObject::Add(std::string_view key, std::string_view value) {
  Key(key);
  AppendJsonString(text_, value, style_);
  return *this;
}

JsonObject& JsonObject::Add(std::string_view key, std::int64_t value) {
  Key(key);
  text_ += std::to_string(value);
  return *this;
}

JsonObject& JsonObject::AddFixed2(std::string_view key, double value) {
  Key(key);
  // JSON has no form for infinity or NaN.
  if (!std::isfinite(value)) value = 0.0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  text_ += buffer;
  return *this;
}

// Call once, last: the text is moved out of the object.
std::string JsonObject::Finish() {
  text_ += '}';
  return std::move(text_);
}

}  // namespace gameserver
