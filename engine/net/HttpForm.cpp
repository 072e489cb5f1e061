/*
 * Builds and reads urlencoded form bodies. The AddField overloads reduce each value to text and
 * append it, and Encode joins the escaped pairs with "&" and "=". Decode goes the other way,
 * cutting the body at its separators before it unescapes the pieces.
 */
#include "engine/net/HttpForm.h"

namespace engine {

HttpForm& HttpForm::AddField(std::string name, std::string value) {
  fields_.emplace_back(std::move(name), std::move(value));
  return *this;
}

// A null value becomes an empty one, since a std::string must not be built from a null pointer.
HttpForm& HttpForm::AddField(std::string name, const char* value) {
  return AddField(std::move(name), std::string(value == nullptr ? "" : value));
}

HttpForm& HttpForm::AddField(std::string name, std::int64_t value) {
  return AddField(std::move(name), std::to_string(value));
}

HttpForm& HttpForm::AddField(std::string name, int value) {
  return AddField(std::move(name), std::to_string(value));
}

std::string HttpForm::EscapeComponent(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // The unsigned cast keeps bytes from 0x80 up positive, so the shift below indexes within hex:
    // 0xC3 gives 12 and 3, hence "%C3".
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
    if (unreserved) {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(hex[byte >> 4]);
      out.push_back(hex[byte & 0x0F]);
    }
  }
  return out;
}

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool HttpForm::DecodeComponent(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%') {
      // Both digits must exist: "%4" has size 2, so 0 + 2 >= 2 fails, while "%41" passes. On
      // failure, out keeps what was decoded so far.
      if (i + 2 >= text.size()) return false;
      const int high = HexValue(text[i + 1]);
      const int low = HexValue(text[i + 2]);
      if (high < 0 || low < 0) return false;
      out.push_back(static_cast<char>(high * 16 + low));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return true;
}

bool HttpForm::Decode(std::string_view body, std::vector<Field>& out) {
  out.clear();
  if (body.empty()) return true;
  std::size_t start = 0;
  // The <= lets a trailing "&" yield a last empty field: for "a=1&", start becomes 4, equal to the
  // size. For "a=1" it also becomes 4, but the size is 3 and the loop ends.
  while (start <= body.size()) {
    std::size_t end = body.find('&', start);
    if (end == std::string_view::npos) end = body.size();
    const std::string_view pair = body.substr(start, end - start);
    const std::size_t eq = pair.find('=');
    Field field;
    if (!DecodeComponent(pair.substr(0, eq), field.first)) return false;
    // Without "=", the whole piece is the name and the value stays empty.
    if (eq != std::string_view::npos && !DecodeComponent(pair.substr(eq + 1), field.second)) {
      return false;
    }
    out.push_back(std::move(field));
    start = end + 1;
  }
  return true;
}

std::string HttpForm::Encode() const {
  std::string out;
  for (const auto& [name, value] : fields_) {
    if (!out.empty()) out.push_back('&');
    out += EscapeComponent(name);
    out.push_back('=');
    out += EscapeComponent(value);
  }
  return out;
}

}  // namespace engine
