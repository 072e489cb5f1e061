#pragma once
#include <string>
#include <string_view>

namespace gameserver {

// SHA-256 of a device identifier in lower-case hex: how developer devices are stored.
std::string HashDevice(std::string_view deviceId);
// A short form of that hash for log lines; device identifiers never reach the log in clear.
std::string DeviceTag(std::string_view deviceId);

}  // namespace gameserver
