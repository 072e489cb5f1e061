/*
 * Turns device identifiers into SHA-256 hex, in full for storage and shortened for the log.
 */
#include "server/DeviceHash.h"

#include <openssl/evp.h>

namespace gameserver {

std::string HashDevice(std::string_view deviceId) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(deviceId.data(), deviceId.size(), digest, &length, EVP_sha256(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  out.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // High four bits first: the byte 0xA7 becomes "a7", so 32 digest bytes give 64 characters.
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 0xF];
  }
  return out;
}

std::string DeviceTag(std::string_view deviceId) {
  if (deviceId.empty()) return "-";
  return "dev:" + HashDevice(deviceId).substr(0, 12);
}

}  // namespace gameserver
