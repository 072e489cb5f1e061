#pragma once

#include <string>
#include <string_view>

namespace engine {

// Redacted forms of secrets (messaging tokens, identifiers) for logs and screens: the length
// and a short fingerprint, so two log lines can be matched without the secret itself.
class SecretText {
 public:
  // "<redacted 152 chars #1a2b3c4d>"; "<empty>" for an empty text.
  static std::string Redact(std::string_view secret);
};

}  // namespace engine
