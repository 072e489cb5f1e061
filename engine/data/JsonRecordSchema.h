#pragma once

#include "engine/data/Json.h"
#include "engine/data/NumberParse.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Reads arrays of flat JSON records into a record type, field by field:
//
//   struct Row { std::string DeviceID; std::optional<std::string> Others; int rank = 0; };
//   JsonRecordSchema<Row> schema;
//   schema.Field("DeviceID", &Row::DeviceID).Field("Others", &Row::Others).Field("rank", &Row::rank);
//   auto rows = schema.ReadArray(text);          // or FromArray(parsed) for a parsed array
//
// A field missing from the record or holding null keeps the record's default (use
// std::optional to tell a missing field from an empty one). Integer fields take numbers or
// quoted decimals, float fields numbers or quoted decimals with ".", bool fields true/false
// or 0/1. Members the schema does not name are ignored. A value of the wrong kind fails the
// read with a "FieldError" naming the record and field.
template <class T>
class JsonRecordSchema {
 public:
  template <class M>
  JsonRecordSchema& Field(std::string name, M T::*member) {
    fields_.push_back({std::move(name), [member](T& record, const JsonValue& value, std::string& error) {
                         return ReadValue(value, record.*member, error);
                       }});
    return *this;
  }

  JsonResult<T> FromRecord(const JsonValue& object) const {
    T record{};
    if (object.is_null()) {
      return JsonResult<T>::Success(std::move(record));
    }
    if (!object.is_object()) {
      return JsonResult<T>::Failure("TypeError", std::string("record is not an object but ") + object.type_name());
    }
    for (const auto& field : fields_) {
      auto it = object.find(field.name);
      if (it == object.end() || it->is_null()) {
        continue;
      }
      std::string error;
      if (!field.read(record, *it, error)) {
        return JsonResult<T>::Failure("FieldError", "field \"" + field.name + "\": " + error);
      }
    }
    return JsonResult<T>::Success(std::move(record));
  }

  JsonResult<std::vector<T>> FromArray(const JsonValue& array) const {
    if (!array.is_array()) {
      return JsonResult<std::vector<T>>::Failure("TypeError",
                                                 std::string("expected an array, found ") + array.type_name());
    }
    std::vector<T> records;
    records.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
      auto record = FromRecord(array[i]);
      if (!record.Ok()) {
        return JsonResult<std::vector<T>>::Failure(record.Error().type,
                                                   "record " + std::to_string(i) + ": " + record.Error().message);
      }
      records.push_back(std::move(record.Value()));
    }
    return JsonResult<std::vector<T>>::Success(std::move(records));
  }

  JsonResult<std::vector<T>> ReadArray(std::string_view text) const {
    auto parsed = Json::ParseArray(text);
    if (!parsed.Ok()) {
      return JsonResult<std::vector<T>>::Failure(parsed.Error().type, parsed.Error().message);
    }
    return FromArray(parsed.Value());
  }

 private:
  struct FieldReader {
    std::string name;
    std::function<bool(T&, const JsonValue&, std::string&)> read;
  };

  template <class M>
  static bool ReadValue(const JsonValue& value, std::optional<M>& out, std::string& error) {
    M inner{};
    if (!ReadValue(value, inner, error)) {
      return false;
    }
    out = std::move(inner);
    return true;
  }

  static bool ReadValue(const JsonValue& value, std::string& out, std::string& error) {
    if (!value.is_string()) {
      error = std::string("expected a string, found ") + value.type_name();
      return false;
    }
    out = value.template get<std::string>();
    return true;
  }

  static bool ReadValue(const JsonValue& value, bool& out, std::string& error) {
    if (value.is_boolean()) {
      out = value.template get<bool>();
      return true;
    }
    if (value.is_number_integer() &&
        (value.template get<std::int64_t>() == 0 || value.template get<std::int64_t>() == 1)) {
      out = value.template get<std::int64_t>() == 1;
      return true;
    }
    error = std::string("expected true or false, found ") + value.type_name();
    return false;
  }

  template <class I>
  requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) static bool ReadValue(const JsonValue& value, I& out,
                                                                                    std::string& error) {
    if (value.is_number_unsigned()) {
      auto v = value.template get<std::uint64_t>();
      if (std::in_range<I>(v)) {
        out = static_cast<I>(v);
        return true;
      }
    } else if (value.is_number_integer()) {
      auto v = value.template get<std::int64_t>();
      if (std::in_range<I>(v)) {
        out = static_cast<I>(v);
        return true;
      }
    } else if (value.is_number_float()) {
      double v = value.template get<double>();
      // max() of a 64-bit type is not a double; 2^digits (its successor) is, exactly.
      const double above = std::ldexp(1.0, std::numeric_limits<I>::digits);
      if (std::isfinite(v) && std::trunc(v) == v && v >= static_cast<double>(std::numeric_limits<I>::min()) &&
          v < above) {
        out = static_cast<I>(v);
        return true;
      }
    } else if (value.is_string()) {
      auto v = NumberParse::Int64(value.template get_ref<const std::string&>());
      if (v && std::in_range<I>(*v)) {
        out = static_cast<I>(*v);
        return true;
      }
    }
    error = "expected an integer, found " + value.dump();
    return false;
  }

  template <class F>
  requires std::is_floating_point_v<F>
  static bool ReadValue(const JsonValue& value, F& out, std::string& error) {
    if (value.is_number()) {
      double v = value.template get<double>();
      // Narrowing a double beyond the field's range is undefined: refuse it.
      if (std::fabs(v) <= static_cast<double>(std::numeric_limits<F>::max())) {
        out = static_cast<F>(v);
        return true;
      }
    }
    if (value.is_string()) {
      auto v = NumberParse::FloatInvariant(value.template get_ref<const std::string&>());
      if (v) {
        out = static_cast<F>(*v);
        return true;
      }
    }
    error = "expected a number, found " + value.dump();
    return false;
  }

  std::vector<FieldReader> fields_;
};

}  // namespace engine
