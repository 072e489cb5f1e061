#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gameserver {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Decodes an application/x-www-form-urlencoded text ("+" is a space).
// Returns nothing when the percent-encoding is malformed.
std::optional<FormFields> DecodeForm(std::string_view body);

}  // namespace gameserver
