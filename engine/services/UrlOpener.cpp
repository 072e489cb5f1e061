/*
 * Accepts a link by its scheme and characters and records it in opened_. OpenStorePage goes
 * through the virtual OpenUrl, so a derived opener receives store links too.
 */
#include "engine/services/UrlOpener.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/net/HttpForm.h"

namespace engine {

namespace {

bool StartsWithIgnoringCase(const std::string& text, const char* prefix) {
  std::size_t i = 0;
  for (; prefix[i] != '\0'; ++i) {
    if (i >= text.size() ||
        std::tolower(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(prefix[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool UrlOpener::IsAllowed(const std::string& url) {
  for (char c : url) {
    // The cast keeps bytes from 0x80 up, as in UTF-8, from comparing as negative where char is
    // signed.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == ' ') return false;
  }
  return StartsWithIgnoringCase(url, "http://") || StartsWithIgnoringCase(url, "https://") ||
         StartsWithIgnoringCase(url, "market://");
}

bool UrlOpener::OpenUrl(const std::string& url) {
  if (!IsAllowed(url)) {
    Log::Warning("Refused to open link \"{0}\"", url);
    return false;
  }
  opened_.push_back(url);
  return true;
}

std::string UrlOpener::StorePageUrl(const std::string& productId) {
  // Escaped so that an "&" in the id does not start another query parameter.
  return "market://details?id=" + HttpForm::EscapeComponent(productId);
}

bool UrlOpener::OpenStorePage(const std::string& productId) {
  return OpenUrl(StorePageUrl(productId));
}

}  // namespace engine
