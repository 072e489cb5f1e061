#pragma once
#include "server/Database.h"

#include <string>
#include <string_view>

namespace gameserver {

// Operator commands on the store. Each returns false with a message in `error` when refused.
namespace admin {
bool SetBanned(Database& database, std::string_view username, bool banned, std::string& error);
bool SetDeveloper(Database& database, std::string_view deviceId, bool developer, std::string& error);
bool SetGameVersion(Database& database, std::string_view version, std::string& error);
// Digits and dots, at most 9 digits: the client compares it with the dots removed.
bool IsValidVersion(std::string_view version);
}  // namespace admin

}  // namespace gameserver
