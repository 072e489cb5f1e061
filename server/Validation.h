#pragma once
#include <string>
#include <string_view>

namespace gameserver {

// Valid UTF-8 without NUL: what both stores keep and a JSON reply can carry.
bool IsStorableText(std::string_view text);
// 3 to 14 characters, each a letter, digit, "_", "-" or ".".
bool IsValidUserName(std::string_view name);
// Non-empty, at most 254 bytes of UTF-8, no control characters.
bool IsValidEmail(std::string_view email);
// At most 64 bytes of UTF-8, no control characters.
bool IsValidFighterName(std::string_view name);
// ASCII lower case: the key that makes user names and e-mails unique regardless of case.
std::string UniqueKey(std::string_view text);
// A decimal integer of at most 18 digits, optionally negative.
bool ParseInt64(std::string_view text, long long& value);

}  // namespace gameserver
