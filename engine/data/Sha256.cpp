#include "engine/data/Sha256.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/Assert.h"

namespace engine {

Sha256::Digest Sha256::Of(std::span<const std::uint8_t> bytes) {
  Digest digest{};
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  unsigned int length = 0;
  const bool ok = context != nullptr && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) == 1 &&
                  EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) == 1 &&
                  EVP_DigestFinal_ex(context.get(), digest.data(), &length) == 1;
  ENGINE_ASSERT(ok && length == digest.size(), "SHA-256 failed");
  return digest;
}

Sha256::Digest Sha256::Of(std::string_view text) {
  return Of(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Sha256::Hex(std::string_view text) {
  return ToHex(Of(text));
}

std::string Sha256::ToHex(const Digest& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(digest.size() * 2);
  for (std::uint8_t byte : digest) {
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 0x0F]);
  }
  return hex;
}

}  // namespace engine
