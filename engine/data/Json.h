#pragma once

#include "engine/data/JsonResult.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A parsed JSON value; objects keep their member order.
using JsonValue = nlohmann::ordered_json;

// JSON reading and writing. Input nested deeper than MaxDepth is refused.
class Json {
 public:
  static constexpr int MaxDepth = 64;

  static JsonResult<JsonValue> Parse(std::string_view text);
  // A single top-level object.
  static JsonResult<JsonValue> ParseObject(std::string_view text);
  // A single top-level array.
  static JsonResult<JsonValue> ParseArray(std::string_view text);
  // Several top-level arrays written back to back ("[...][...]"), whitespace between them
  // allowed. Brackets inside strings are read as text.
  static JsonResult<std::vector<JsonValue>> ParseArrays(std::string_view text);

  // The members an object of the text names twice, as paths ("moves[2].name"), in text order.
  // Parsing keeps the last value of each; empty for text that is no valid JSON.
  static std::vector<std::string> DuplicateKeys(std::string_view text);

  // Compact text, member order kept; invalid UTF-8 in strings is replaced by U+FFFD.
  static std::string Write(const JsonValue& value);
};

}  // namespace engine
