/*
 * Turns SaveFileData into lines of text and back: a header, one line of tag, kind and value per
 * entry, then an end line with the entry count. The writing and reading helpers mirror each other,
 * so a new escape or number form has to be added on both sides. Parse() builds its result apart
 * and hands it over only once the whole text is accepted.
 */
#include "engine/stores/internal/SaveFileFormat.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace engine {

namespace {

// Escapes whatever could break the one-line-per-entry rule or end the string early. A newline
// becomes \n and the byte 0x01 becomes \x01, while bytes from 0x80 up pass unchanged, so UTF-8
// text stays as it is.
void WriteQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (char ch : text) {
    // A signed char would make bytes from 0x80 up negative and send them into the control
    // character branch.
    auto c = static_cast<unsigned char>(ch);
    switch (ch) {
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
      default:
        if (c < 0x20 || c == 0x7f) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
          out += buffer;
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

void WriteFloat(std::string& out, float value) {
  if (std::isnan(value)) {
    char buffer[16];
    // The bits keep the sign and payload of the NaN, which a plain word would lose: 0x7fc00000
    // becomes nan:7fc00000.
    std::snprintf(buffer, sizeof buffer, "nan:%08x", std::bit_cast<std::uint32_t>(value));
    out += buffer;
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-inf" : "inf";
    return;
  }
  std::array<char, 32> buffer{};
  // Without a precision, to_chars writes the shortest text that reads back as the same float,
  // whatever the locale: 0.1f becomes 0.1.
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), result.ptr);
}

template <class I>
void WriteInteger(std::string& out, I value) {
  // The longest 64-bit number takes 20 characters: a sign and 19 digits, or 20 digits unsigned.
  std::array<char, 24> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), result.ptr);
}

// Accepts lower case only, as the writers print it; "\x1F" is refused.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  return -1;
}

// Reads one line's tokens: quoted strings and bare words separated by single blanks.
class LineReader {
 public:
  // Keeps a view, so the text behind the line must outlive the reader.
  explicit LineReader(std::string_view line) : line_(line) {}

  bool AtEnd() const { return pos_ == line_.size(); }

  // Takes exactly one blank; a second one makes the next Word() fail, as it would be empty.
  bool Space() {
    if (pos_ < line_.size() && line_[pos_] == ' ') {
      ++pos_;
      return true;
    }
    return false;
  }

  std::optional<std::string_view> Word() {
    std::size_t start = pos_;
    // A quote ends a word as well and is left for the next read.
    while (pos_ < line_.size() && line_[pos_] != ' ' && line_[pos_] != '"') {
      ++pos_;
    }
    if (pos_ == start) {
      return std::nullopt;
    }
    return line_.substr(start, pos_ - start);
  }

  bool IsQuote() const { return pos_ < line_.size() && line_[pos_] == '"'; }

  // Returns the decoded text with pos_ just past the closing quote. After a failure pos_ may stand
  // inside the string, so the caller has to give up the line.
  std::optional<std::string> Quoted() {
    if (!IsQuote()) {
      return std::nullopt;
    }
    ++pos_;
    std::string out;
    while (pos_ < line_.size()) {
      char c = line_[pos_++];
      if (c == '"') {
        return out;
      }
      auto u = static_cast<unsigned char>(c);
      // WriteQuoted() escapes these, so a raw one did not come from it.
      if (u < 0x20 || u == 0x7f) {
        return std::nullopt;
      }
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= line_.size()) {
        return std::nullopt;
      }
      char e = line_[pos_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'x': {
          // Both digits must exist before they are read.
          if (pos_ + 2 > line_.size()) {
            return std::nullopt;
          }
          int hi = HexDigit(line_[pos_]);
          int lo = HexDigit(line_[pos_ + 1]);
          if (hi < 0 || lo < 0) {
            return std::nullopt;
          }
          pos_ += 2;
          // For \x1f this is 1 * 16 + 15 = 31.
          out += static_cast<char>(hi * 16 + lo);
          break;
        }
        default:
          return std::nullopt;
      }
    }
    return std::nullopt;
  }

 private:
  std::string_view line_;
  std::size_t pos_ = 0;
};

template <class I>
std::optional<I> ParseInteger(std::string_view word) {
  I value{};
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, 10);
  // Overflow sets the error and leftover characters leave end short: "12x" is refused, as is
  // "3000000000" for a 32-bit int.
  if (error != std::errc() || end != word.data() + word.size()) {
    return std::nullopt;
  }
  return value;
}

std::optional<float> ParseFloat(std::string_view word) {
  if (word == "inf") {
    return std::numeric_limits<float>::infinity();
  }
  if (word == "-inf") {
    return -std::numeric_limits<float>::infinity();
  }
  if (word.substr(0, 4) == "nan:") {
    std::string_view hex = word.substr(4);
    if (hex.size() != 8) {
      return std::nullopt;
    }
    std::uint32_t bits = 0;
    for (char c : hex) {
      int d = HexDigit(c);
      if (d < 0) {
        return std::nullopt;
      }
      bits = bits * 16 + static_cast<std::uint32_t>(d);
    }
    float value = std::bit_cast<float>(bits);
    // Refuses the bits of ordinary numbers: nan:3f800000 would be 1.0, which has its decimal form.
    if (!std::isnan(value)) {
      return std::nullopt;
    }
    return value;
  }
  // Only plain decimal forms: to_chars never writes "inf" or "nan" words here.
  for (char c : word) {
    // from_chars itself would take words such as "infinity", so letters other than e are refused
    // first.
    if (!((c >= '0' && c <= '9') || c == '-' || c == '.' || c == 'e' || c == '+')) {
      return std::nullopt;
    }
  }
  float value = 0.0f;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, std::chars_format::general);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// Reads the value and stops right after it; the caller checks that nothing follows. An unknown
// kind gives no value, just as malformed text does.
std::optional<SaveValue> ParseValue(LineReader& reader, std::string_view kind) {
  if (kind == "string") {
    auto text = reader.Quoted();
    if (!text) {
      return std::nullopt;
    }
    return SaveValue(std::move(*text));
  }
  if (kind == "color") {
    SaveColor color{};
    for (std::size_t i = 0; i < 4; ++i) {
      // The caller has already taken the blank before the first number, so only the other three
      // need one.
      if (i > 0 && !reader.Space()) {
        return std::nullopt;
      }
      auto word = reader.Word();
      auto value = word ? ParseFloat(*word) : std::nullopt;
      if (!value) {
        return std::nullopt;
      }
      color[i] = *value;
    }
    return SaveValue(color);
  }
  auto word = reader.Word();
  if (!word) {
    return std::nullopt;
  }
  if (kind == "int") {
    if (auto v = ParseInteger<std::int32_t>(*word)) {
      return SaveValue(*v);
    }
  } else if (kind == "long") {
    if (auto v = ParseInteger<std::int64_t>(*word)) {
      return SaveValue(*v);
    }
  } else if (kind == "float") {
    if (auto v = ParseFloat(*word)) {
      return SaveValue(*v);
    }
  } else if (kind == "bool") {
    if (*word == "true") {
      return SaveValue(true);
    }
    if (*word == "false") {
      return SaveValue(false);
    }
  }
  return std::nullopt;
}

}  // namespace

std::string SaveFileFormat::Write(const SaveFileData& data) {
  std::string out;
  out += Header;
  out += '\n';
  for (const auto& entry : data.Entries()) {
    if (entry.tag) {
      WriteQuoted(out, *entry.tag);
    } else {
      // A tag that is itself a dash is written in quotes, so the two cannot be confused.
      out += '-';
    }
    out += ' ';
    out += KindName(KindOf(entry.value));
    out += ' ';
    std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::string>) {
            WriteQuoted(out, value);
          } else if constexpr (std::is_same_v<T, bool>) {
            out += value ? "true" : "false";
          } else if constexpr (std::is_same_v<T, float>) {
            WriteFloat(out, value);
          } else if constexpr (std::is_same_v<T, SaveColor>) {
            for (std::size_t i = 0; i < 4; ++i) {
              if (i > 0) {
                out += ' ';
              }
              WriteFloat(out, value[i]);
            }
          } else {
            WriteInteger(out, value);
          }
        },
        entry.value);
    out += '\n';
  }
  out += "end ";
  WriteInteger(out, data.Size());
  out += '\n';
  return out;
}

// On failure data and badValues stay untouched and error names the line. With badValues null the
// first bad value fails the text; otherwise bad values are collected and the remaining entries
// load.
bool SaveFileFormat::Parse(std::string_view text, SaveFileData& data, std::string& error,
                           std::vector<BadValue>* badValues) {
  SaveFileData result;
  std::vector<BadValue> bad;
  std::size_t entryLines = 0;
  std::size_t pos = 0;
  std::size_t lineNumber = 0;
  bool ended = false;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNumber) + ": " + why;
    return false;
  };
  while (pos < text.size()) {
    std::size_t newline = text.find('\n', pos);
    // Write() ends every line with a newline, so text cut short inside its last line is caught
    // here.
    if (newline == std::string_view::npos) {
      ++lineNumber;
      return fail("line not terminated");
    }
    std::string_view line = text.substr(pos, newline - pos);
    pos = newline + 1;
    ++lineNumber;
    if (ended) {
      return fail("text after the end line");
    }
    if (lineNumber == 1) {
      if (line != Header) {
        return fail("not a store file header");
      }
      continue;
    }
    // Entry lines begin with a quote or a dash, so none can look like the end line.
    if (line.substr(0, 4) == "end ") {
      auto count = ParseInteger<std::size_t>(line.substr(4));
      // Bad entries count too: three entries, one of them bad, still need "end 3".
      if (!count || *count != entryLines) {
        return fail("entry count does not match");
      }
      ended = true;
      continue;
    }
    LineReader reader(line);
    std::optional<std::string> tag;
    if (reader.IsQuote()) {
      tag = reader.Quoted();
      if (!tag) {
        return fail("bad tag text");
      }
    } else {
      auto dash = reader.Word();
      if (!dash || *dash != "-") {
        return fail("expected a tag");
      }
    }
    if (!reader.Space()) {
      return fail("expected a blank after the tag");
    }
    auto kind = reader.Word();
    if (!kind || !reader.Space()) {
      return fail("expected a value kind");
    }
    ++entryLines;
    auto value = ParseValue(reader, *kind);
    // Leftover text spoils the value: "int 5 6" is bad although 5 alone would parse.
    if (!value || !reader.AtEnd()) {
      if (badValues == nullptr) {
        return fail("bad " + std::string(*kind) + " value");
      }
      bad.push_back({tag, "line " + std::to_string(lineNumber) + ": bad " + std::string(*kind) + " value"});
      continue;
    }
    // Set() would silently replace the earlier value.
    if (result.Find(tag) != nullptr) {
      return fail("duplicate tag");
    }
    result.Set(tag, std::move(*value));
  }
  if (lineNumber == 0) {
    return fail("empty file");
  }
  if (!ended) {
    return fail("missing end line");
  }
  // Bad values never enter result, so a good entry with the same tag goes unnoticed until all
  // lines are read.
  for (const BadValue& b : bad) {
    if (result.Find(b.tag) != nullptr) return fail("duplicate tag");
  }
  data = std::move(result);
  if (badValues != nullptr) *badValues = std::move(bad);
  return true;
}

}  // namespace engine
