#include "engine/data/Json.h"

#include <algorithm>

namespace engine {

namespace {

struct TooDeep {};

JsonValue::parser_callback_t DepthGuard() {
  return [](int depth, JsonValue::parse_event_t, JsonValue&) {
    if (depth > Json::MaxDepth) {
      throw TooDeep{};
    }
    return true;
  };
}

template <class Fn>
auto Guarded(Fn&& fn) -> decltype(fn()) {
  using Result = decltype(fn());
  try {
    return fn();
  } catch (const TooDeep&) {
    return Result::Failure("ParseError", "nesting deeper than " + std::to_string(Json::MaxDepth));
  } catch (const nlohmann::json::exception& e) {
    return Result::Failure("ParseError", e.what());
  }
}

}  // namespace

JsonResult<JsonValue> Json::Parse(std::string_view text) {
  return Guarded(
      [&] { return JsonResult<JsonValue>::Success(JsonValue::parse(text.begin(), text.end(), DepthGuard())); });
}

JsonResult<JsonValue> Json::ParseObject(std::string_view text) {
  auto result = Parse(text);
  if (result.Ok() && !result.Value().is_object()) {
    return JsonResult<JsonValue>::Failure("TypeError",
                                          std::string("expected an object, found ") + result.Value().type_name());
  }
  return result;
}

JsonResult<JsonValue> Json::ParseArray(std::string_view text) {
  auto result = Parse(text);
  if (result.Ok() && !result.Value().is_array()) {
    return JsonResult<JsonValue>::Failure("TypeError",
                                          std::string("expected an array, found ") + result.Value().type_name());
  }
  return result;
}

JsonResult<std::vector<JsonValue>> Json::ParseArrays(std::string_view text) {
  using Result = JsonResult<std::vector<JsonValue>>;
  std::vector<JsonValue> arrays;
  std::size_t pos = 0;
  auto skipSpace = [&] {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n' || text[pos] == '\r')) {
      ++pos;
    }
  };
  skipSpace();
  while (pos < text.size()) {
    // Find where this value ends (brackets outside strings balance), then parse it whole.
    std::size_t start = pos;
    int depth = 0;
    bool inString = false;
    for (; pos < text.size(); ++pos) {
      char c = text[pos];
      if (inString) {
        if (c == '\\') {
          ++pos;
        } else if (c == '"') {
          inString = false;
        }
      } else if (c == '"') {
        inString = true;
      } else if (c == '[' || c == '{') {
        ++depth;
      } else if (c == ']' || c == '}') {
        if (--depth <= 0) {
          ++pos;
          break;
        }
      } else if (depth == 0 && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
        break;
      }
    }
    auto piece = ParseArray(text.substr(start, std::min(pos, text.size()) - start));
    if (!piece.Ok()) {
      return Result::Failure(piece.Error().type,
                             "array " + std::to_string(arrays.size()) + ": " + piece.Error().message);
    }
    arrays.push_back(std::move(piece.Value()));
    skipSpace();
  }
  if (arrays.empty()) {
    return Result::Failure("ParseError", "no JSON array in the text");
  }
  return Result::Success(std::move(arrays));
}

std::string Json::Write(const JsonValue& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
