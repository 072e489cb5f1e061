#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace gameserver {

// How strings are escaped in a reply.
enum class JsonStyle {
  Standard,     // plain JSON escaping, "/" left as it is
  Framed,       // also "[" and "]" as \u005b / \u005d: the client splits bodies at "]"
  FramedNoNull  // Framed, and no "null" inside a string (the client replaces it with "0")
};

// Appends the quoted, escaped text to out.
void AppendJsonString(std::string& out, std::string_view text, JsonStyle style);

// Builds one flat JSON object: {"key":value,...}.
class JsonObject {
 public:
  explicit JsonObject(JsonStyle style) : style_(style) {}
  JsonObject& Add(std::string_view key, std::string_view value);
  JsonObject& Add(std::string_view key, const char* value) { return Add(key, std::string_view(value)); }
  JsonObject& Add(std::string_view key, std::int64_t value);
  JsonObject& AddFixed2(std::string_view key, double value);  // a number with two decimals
  std::string Finish();

 private:
  void Key(std::string_view key);
  JsonStyle style_;
  std::string text_ = "{";
};

}  // namespace gameserver
