/*
 * Hashes bytes with OpenSSL's one-shot EVP_Digest and spells digests as hexadecimal; the text
 * overloads all end in the byte-span one.
 */
#include "engine/data/Sha256.h"

#include <openssl/evp.h>

#include "engine/core/Assert.h"

namespace engine {

Sha256::Digest Sha256::Of(std::span<const std::uint8_t> bytes) {
  Digest digest{};
  unsigned int length = 0;
  const int ok = EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);
  ENGINE_ASSERT(ok == 1 && length == digest.size(), "SHA-256 digest failed");
  return digest;
}

Sha256::Digest Sha256::Of(std::string_view text) {
  // The view's size sets the length, so embedded zero bytes are hashed too.
  return Of(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Sha256::ToHex(const Digest& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(digest.size() * 2);
  for (std::uint8_t byte : digest) {
    // High half first, and leading zeros stay: 0x0a gives "0a", which keeps the text at two digits
    // per byte.
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 0x0f]);
  }
  return hex;
}

std::string Sha256::Hex(std::string_view text) {
  return ToHex(Of(text));
}

}  // namespace engine
