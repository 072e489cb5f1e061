#include "server/Validation.h"

#include <charconv>

namespace gameserver {

namespace {
bool HasControl(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    }
    return false;
}
}  // namespace

bool IsValidUserName(std::string_view name) {
    if (name.size() < 3 || name.size() > 14) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

bool IsValidEmail(std::string_view email) {
    return !email.empty() && email.size() <= 254 && !HasControl(email);
}

bool IsValidFighterName(std::string_view name) { return name.size() <= 64 && !HasControl(name); }

std::string UniqueKey(std::string_view text) {
    std::string key(text);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

bool ParseInt64(std::string_view text, long long& value) {
    if (text.empty() || text.size() > 19) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

}  // namespace gameserver
