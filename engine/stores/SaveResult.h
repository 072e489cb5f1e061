#pragma once

#include <optional>
#include <utility>

#include "engine/core/Assert.h"

namespace engine {

enum class SaveError {
  None,
  NotFound,     // the file or tag does not exist (common; not logged)
  InvalidName,  // the file name was refused
  WrongType,    // the stored value has another type
  IoError,      // the folder could not be read or written
};

const char* SaveErrorName(SaveError error);

// The value of a store read, or why there is none. Missing values are common: check Ok()
// or use ValueOr(fallback).
template <class T>
class SaveResult {
 public:
  SaveResult(T value) : value_(std::move(value)) {}
  SaveResult(SaveError error) : error_(error) {
    ENGINE_ASSERT(error != SaveError::None, "SaveResult error without a cause");
  }

  bool Ok() const { return value_.has_value(); }
  explicit operator bool() const { return Ok(); }
  SaveError Error() const { return error_; }
  const T& Value() const {
    ENGINE_ASSERT(Ok(), "SaveResult::Value on a failed read");
    return *value_;
  }
  T ValueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }

 private:
  std::optional<T> value_;
  SaveError error_ = SaveError::None;
};

// The outcome of a store write or delete.
class SaveStatus {
 public:
  SaveStatus() = default;
  SaveStatus(SaveError error) : error_(error) {}

  bool Ok() const { return error_ == SaveError::None; }
  explicit operator bool() const { return Ok(); }
  SaveError Error() const { return error_; }

 private:
  SaveError error_ = SaveError::None;
};

}  // namespace engine
