/*
 * Reduces a secret to its length in bytes and a 32-bit hash, so equal secrets give equal labels.
 */
#include "engine/services/SecretText.h"

#include <cstdint>
#include <cstdio>

namespace engine {

std::string SecretText::Redact(std::string_view secret) {
  if (secret.empty()) return "<empty>";
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (char c : secret) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  // Eight hex digits and the terminating null.
  char fingerprint[9];
  std::snprintf(fingerprint, sizeof(fingerprint), "%08x", static_cast<unsigned>(hash));
  return "<redacted " + std::to_string(secret.size()) + " chars #" + fingerprint + ">";
}

}  // namespace engine
