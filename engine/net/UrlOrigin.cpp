/*
 * Reads and joins URLs through libcurl's URL parser, so they split here just as libcurl splits
 * them. Of and Resolve each own a parse handle for the length of the call and fetch its pieces
 * with Part.
 */
#include "engine/net/UrlOrigin.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

namespace engine {

namespace {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

// libcurl allocates the text, so it is copied and then released with curl_free.
std::optional<std::string> Part(CURLU* url, CURLUPart part, unsigned int flags = 0) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, flags) != CURLUE_OK || text == nullptr) return std::nullopt;
  std::string value(text);
  curl_free(text);
  return value;
}

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values, hence the unsigned char.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

std::optional<UrlOrigin> UrlOrigin::Of(const std::string& url) {
  UrlHandle handle(curl_url());
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  auto scheme = Part(handle.get(), CURLUPART_SCHEME);
  auto host = Part(handle.get(), CURLUPART_HOST);
  // The flag makes libcurl supply the scheme's port when the URL has none, such as 443 for https.
  auto port = Part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  if (!scheme || !host || !port) return std::nullopt;
  return UrlOrigin{Lower(*scheme), Lower(*host), std::strtol(port->c_str(), nullptr, 10)};
}

std::optional<std::string> UrlOrigin::Resolve(const std::string& base, const std::string& reference) {
  UrlHandle handle(curl_url());
  // Setting a URL on a handle that already holds one resolves it against the first: "c" against a
  // path of /a/b gives /a/c.
  if (!handle || curl_url_set(handle.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
      curl_url_set(handle.get(), CURLUPART_URL, reference.c_str(), 0) != CURLUE_OK) {
    return std::nullopt;
  }
  return Part(handle.get(), CURLUPART_URL);
}

}  // namespace engine
