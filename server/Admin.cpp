/*
 * Carries out operator commands on the store: bans, developer devices and the published game
 * version. Input is checked before a transaction opens, so a refused value costs no query; for a
 * ban only the update itself shows whether the user exists.
 */
#include "server/Admin.h"

#include "server/DeviceHash.h"
#include "server/Validation.h"

namespace gameserver::admin {

bool SetBanned(Database& database, std::string_view username, bool banned, std::string& error) {
  const std::string key = UniqueKey(username);
  std::int64_t changed = 0;
  database.Transact(TxKind::Write, [&](Connection& connection) {
    const std::int64_t flag = banned ? 1 : 0;
    // Assigned rather than added up, so a repeated attempt of the transaction leaves only its own
    // count. Both updates share the transaction, which keeps the ladder rows from disagreeing with
    // the user row.
    changed =
        connection.Run("UPDATE users SET banned = $2 WHERE username_key = $1", {std::string_view(key), flag}).affected;
    // The ladder rows carry the ban for the rank counts.
    connection.Run(
        "UPDATE ladder_stats SET banned = $2 WHERE user_id IN (SELECT id FROM users WHERE username_key = $1)",
        {std::string_view(key), flag});
  });
  if (changed == 0) error = "no user named " + std::string(username);
  return changed > 0;
}

bool SetDeveloper(Database& database, std::string_view deviceId, bool developer, std::string& error) {
  if (deviceId.empty()) {
    error = "empty device identifier";
    return false;
  }
  const std::string hash = HashDevice(deviceId);
  // Adding a device twice or removing an unknown one changes nothing and still succeeds.
  database.Transact(TxKind::Write, [&](Connection& connection) {
    if (developer) {
      connection.Run("INSERT INTO developer_devices (device_hash) VALUES ($1) ON CONFLICT DO NOTHING",
                     {std::string_view(hash)});
    } else {
      connection.Run("DELETE FROM developer_devices WHERE device_hash = $1", {std::string_view(hash)});
    }
  });
  return true;
}

bool IsValidVersion(std::string_view version) {
  int digits = 0;
  for (char c : version) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c != '.') {
      return false;
    }
  }
  // "1.2.3" has 3 digits and passes, while "..." has none and is refused. Nine digits at most
  // means 999999999, which still fits a signed 32-bit integer.
  return digits > 0 && digits <= 9;
}

bool SetGameVersion(Database& database, std::string_view version, std::string& error) {
  if (!IsValidVersion(version)) {
    error = "a version is digits and dots, at most 9 digits";
    return false;
  }
  database.Transact(TxKind::Write, [&](Connection& connection) {
    connection.Run(
        "INSERT INTO misc (type, value) VALUES ('game_version', $1) ON CONFLICT (type) DO UPDATE SET value = "
        "excluded.value",
        {version});
  });
  return true;
}

}  // namespace gameserver::admin
