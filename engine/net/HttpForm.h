#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Fields of a form post, kept in the order they were added; encoded as
// application/x-www-form-urlencoded. An empty form is a valid post with an empty body.
class HttpForm {
 public:
  using Field = std::pair<std::string, std::string>;

  HttpForm& AddField(std::string name, std::string value);
  HttpForm& AddField(std::string name, const char* value);
  HttpForm& AddField(std::string name, std::int64_t value);
  HttpForm& AddField(std::string name, int value);

  const std::vector<Field>& Fields() const { return fields_; }
  bool Empty() const { return fields_.empty(); }

  // "a=1&b=x%20y": unreserved characters (A-Z a-z 0-9 - . _ ~) stay, every other byte is %XX.
  std::string Encode() const;

  static std::string EscapeComponent(std::string_view text);
  // Inverse of the encoding ("+" also reads as a space); false on a malformed escape.
  static bool DecodeComponent(std::string_view text, std::string& out);
  // Splits an encoded body back into its fields, in order; false when malformed.
  static bool Decode(std::string_view body, std::vector<Field>& out);

 private:
  std::vector<Field> fields_;
};

}  // namespace engine
