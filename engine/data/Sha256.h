#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// SHA-256 digests (through OpenSSL's libcrypto).
class Sha256 {
 public:
  using Digest = std::array<std::uint8_t, 32>;

  static Digest Of(std::span<const std::uint8_t> bytes);
  static Digest Of(std::string_view text);
  // The digest as 64 lower-case hexadecimal digits.
  static std::string Hex(std::string_view text);
  static std::string ToHex(const Digest& digest);
};

}  // namespace engine
