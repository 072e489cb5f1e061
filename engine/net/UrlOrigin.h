#pragma once

#include <optional>
#include <string>

namespace engine {

// Scheme, host and port of an absolute http or https address, as libcurl parses it: the
// unit a redirect may not leave. Scheme and host are lower case; a missing port is the
// scheme's default.
struct UrlOrigin {
  std::string scheme;
  std::string host;
  long port = 0;

  // Empty when `url` is not an absolute address.
  static std::optional<UrlOrigin> Of(const std::string& url);
  // `reference` (absolute, or relative as in a Location header) read against `base`; empty
  // when it cannot be resolved.
  static std::optional<std::string> Resolve(const std::string& base, const std::string& reference);

  bool operator==(const UrlOrigin&) const = default;
};

}  // namespace engine
