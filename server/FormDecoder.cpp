#include "server/FormDecoder.h"

#include <boost/url/encoding_opts.hpp>
#include <boost/url/params_encoded_view.hpp>
#include <boost/url/parse_query.hpp>

#include <cstring>

namespace gameserver {

FormError DecodeForm(const std::string& text, FormFields& fields, const FormLimits& limits) {
  fields.clear();
  if (text.empty()) return FormError::None;
  // This Boost.URL also measures its input with strlen: a std::string is terminated, and a
  // NUL inside it would cut the form short.
  if (std::memchr(text.data(), '\0', text.size())) return FormError::Malformed;
  auto parsed = boost::urls::parse_query(boost::urls::string_view(text.data(), text.size()));
  if (!parsed) return FormError::Malformed;
  // Count and measure first: a body of "a&a&…" must not build millions of fields.
  std::size_t count = 0;
  for (auto param : *parsed) {
    if (++count > limits.maxFields) return FormError::TooManyFields;
    if (param.key.decoded_size() > limits.maxFieldBytes ||
        (param.has_value && param.value.decoded_size() > limits.maxFieldBytes)) {
      return FormError::FieldTooLarge;
    }
  }
  boost::urls::encoding_opts options(true);
  fields.reserve(count);
  for (auto param : *parsed) {
    std::string key = param.key.decode(options);
    std::string value = param.has_value ? param.value.decode(options) : std::string();
    if (key.empty() && value.empty()) continue;
    fields.emplace_back(std::move(key), std::move(value));
  }
  return FormError::None;
}

}  // namespace gameserver
