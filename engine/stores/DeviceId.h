#pragma once

#include <string>
#include <string_view>

namespace engine {

// The install's device identifier, the account key of the game server: 16 lower-case hex
// digits (64 random bits) made on first use and kept in a file of its own in the
// persistent data folder, outside the stores that the cloud save carries. Value() is for
// requests only; logs and screens use Masked().
class DeviceId {
 public:
  explicit DeviceId(std::string path);

  const std::string& Value() const { return value_; }
  std::string Masked() const { return Mask(value_); }
  // Every character but the last four replaced by '*'.
  static std::string Mask(std::string_view id);
  static bool IsWellFormed(std::string_view id);

 private:
  static std::string Generate();

  std::string path_;
  std::string value_;
};

}  // namespace engine
