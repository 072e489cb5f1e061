#include "server/FormDecoder.h"

#include <boost/url/encoding_opts.hpp>
#include <boost/url/params_encoded_view.hpp>
#include <boost/url/parse_query.hpp>

namespace gameserver {

std::optional<FormFields> DecodeForm(std::string_view body) {
  FormFields fields;
  if (body.empty()) return fields;
  // This Boost.URL measures its input with strlen besides the length it is given: hand it a
  // terminated copy, or it reads past the end of a view (a query string in the header bytes).
  const std::string text(body);
  auto parsed = boost::urls::parse_query(boost::urls::string_view(text.data(), text.size()));
  if (!parsed) return std::nullopt;
  boost::urls::encoding_opts options(true);
  for (auto param : *parsed) {
    std::string key = param.key.decode(options);
    std::string value = param.has_value ? param.value.decode(options) : std::string();
    if (key.empty() && value.empty()) continue;
    fields.emplace_back(std::move(key), std::move(value));
  }
  return fields;
}

}  // namespace gameserver
