#include "server/FormDecoder.h"

#include <boost/url/encoding_opts.hpp>
#include <boost/url/params_encoded_view.hpp>
#include <boost/url/parse_query.hpp>

namespace gameserver {

std::optional<FormFields> DecodeForm(std::string_view body) {
    FormFields fields;
    if (body.empty()) return fields;
    auto parsed = boost::urls::parse_query(boost::urls::string_view(body.data(), body.size()));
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
