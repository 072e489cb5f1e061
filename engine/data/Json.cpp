/*
 * Wraps the nlohmann parser so that bad input comes back as a failed result and not as an
 * exception. Parse() is the common path: ParseObject() and ParseArray() add a type check to it,
 * and ParseArrays() cuts a text into pieces and sends each through ParseArray(). DuplicateKeys()
 * makes a separate pass over the parser's events, because a built object holds only one value per
 * name and no longer shows the repeats.
 */
#include "engine/data/Json.h"

#include <algorithm>
#include <set>

namespace engine {

namespace {

// Not a nlohmann exception, so Guarded() can tell the depth limit from a syntax error.
struct TooDeep {};

// The parser calls this as it goes, so throwing stops it before deeper values are built. Returning
// true keeps the value; false would drop it from the result.
JsonValue::parser_callback_t DepthGuard() {
  return [](int depth, JsonValue::parse_event_t, JsonValue&) {
    if (depth > Json::MaxDepth) {
      throw TooDeep{};
    }
    return true;
  };
}

// Failures take the result type of fn. Exceptions of other types, such as std::bad_alloc, pass
// through.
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

// Reads the text's events without building it, keeping each open object's member names.
class DuplicateFinder : public nlohmann::json_sax<nlohmann::json> {
 public:
  // One path per repeat: a name used three times in an object is listed twice.
  std::vector<std::string> found;

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(true); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    Level& level = levels_.back();
    // The name is stored first because Path() reads it from the level.
    level.name = name;
    if (!level.keys.insert(name).second) found.push_back(Path());
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  struct Level {
    bool object = false;
    std::set<std::string> keys;
    std::string name;       // the member being read (objects)
    std::size_t index = 0;  // the element being read (arrays)
  };

  // A value ends: an array moves to its next element.
  bool Value() {
    // A value at the top of the text has no level around it, hence the test for empty.
    if (!levels_.empty() && !levels_.back().object) ++levels_.back().index;
    return true;
  }
  bool Open(bool object) {
    // Returning false ends the parse, and DuplicateKeys() then reports nothing.
    if (levels_.size() > static_cast<std::size_t>(Json::MaxDepth)) return false;
    levels_.push_back({object, {}, {}, 0});
    return true;
  }
  bool Close() {
    // The level goes first so that Value() advances the enclosing array, for which the closed
    // container was one element.
    levels_.pop_back();
    return Value();
  }
  // Joins the open levels from the outside in: the second "b" in {"a":[{"b":1,"b":2}]} gives
  // "a[0].b".
  std::string Path() const {
    std::string path;
    for (const Level& level : levels_) {
      if (level.object) {
        path += (path.empty() ? "" : ".") + level.name;
      } else {
        path += "[" + std::to_string(level.index) + "]";
      }
    }
    return path;
  }

  std::vector<Level> levels_;
};

}  // namespace

std::vector<std::string> Json::DuplicateKeys(std::string_view text) {
  DuplicateFinder finder;
  try {
    // Unreadable text also gives an empty list, so an empty result does not prove the text valid.
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &finder)) return {};
  } catch (const nlohmann::json::exception&) {
    return {};
  }
  return finder.found;
}

JsonResult<JsonValue> Json::Parse(std::string_view text) {
  return Guarded(
      [&] { return JsonResult<JsonValue>::Success(JsonValue::parse(text.begin(), text.end(), DepthGuard())); });
}

JsonResult<JsonValue> Json::ParseObject(std::string_view text) {
  auto result = Parse(text);
  // A parse failure passes through unchanged; TypeError means the text was valid JSON of another
  // kind.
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
          // Skips the escaped character, so \" does not end the string. At the end of the text
          // this can carry pos past it, which the std::min below allows for.
          ++pos;
        } else if (c == '"') {
          inString = false;
        }
      } else if (c == '"') {
        inString = true;
      } else if (c == '[' || c == '{') {
        ++depth;
      } else if (c == ']' || c == '}') {
        // Ends the piece at the bracket that closes it, so "[1][2]" splits without a blank. A
        // stray closing bracket also ends a piece, which ParseArray() then rejects; whether
        // bracket kinds match is left to it as well.
        if (--depth <= 0) {
          ++pos;
          break;
        }
      } else if (depth == 0 && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
        // A blank outside brackets ends a bare value: "1 [2]" yields the piece "1", which fails as
        // not being an array.
        break;
      }
    }
    auto piece = ParseArray(text.substr(start, std::min(pos, text.size()) - start));
    if (!piece.Ok()) {
      // One bad piece fails the whole call, and the message gives its index from 0.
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
  // Writes compact text on one line and leaves non-ASCII characters unescaped. Invalid UTF-8 is
  // replaced by U+FFFD, where the default handler would throw.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
