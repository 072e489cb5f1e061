#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace gameserver {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Bounds checked while a form is decoded, before anything is built for a field.
struct FormLimits {
  std::size_t maxFields = 64;                   // every endpoint reads a handful
  std::size_t maxFieldBytes = 2 * 1024 * 1024;  // decoded bytes of one name or value
};

enum class FormError {
  None,
  Malformed,      // broken percent-encoding or a NUL byte
  TooManyFields,  // more than maxFields fields
  FieldTooLarge,  // a name or value over maxFieldBytes once decoded
};

// Decodes an application/x-www-form-urlencoded text ("+" is a space) into `fields` (body
// order; empty "&&" pieces are skipped but counted). On an error `fields` is left empty.
FormError DecodeForm(const std::string& text, FormFields& fields, const FormLimits& limits = {});

}  // namespace gameserver
