#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Assert.h"

namespace engine {

// Why a JSON read failed: a short type name ("ParseError", "TypeError", "FieldError") and a
// message for the log.
struct JsonError {
  std::string type;
  std::string message;
};

// The value of a JSON read, or why it failed.
template <class T>
class JsonResult {
 public:
  static JsonResult Success(T value) {
    JsonResult result;
    result.value_ = std::move(value);
    return result;
  }
  static JsonResult Failure(std::string type, std::string message) {
    JsonResult result;
    result.error_ = JsonError{std::move(type), std::move(message)};
    return result;
  }

  bool Ok() const { return value_.has_value(); }
  explicit operator bool() const { return Ok(); }
  const T& Value() const {
    ENGINE_ASSERT(Ok(), "JsonResult::Value on a failed parse");
    return *value_;
  }
  T& Value() {
    ENGINE_ASSERT(Ok(), "JsonResult::Value on a failed parse");
    return *value_;
  }
  const JsonError& Error() const { return error_; }

 private:
  JsonResult() = default;
  std::optional<T> value_;
  JsonError error_;
};

}  // namespace engine
