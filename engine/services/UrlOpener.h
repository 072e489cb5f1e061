#pragma once

#include <string>
#include <vector>

namespace engine {

// Opens links with the platform (browser or store). Headless the links are only recorded.
// Only http, https and store ("market:") links are opened; anything else is refused.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when the link was refused.
  virtual bool OpenUrl(const std::string& url);
  // The platform store's details page of a product id.
  bool OpenStorePage(const std::string& productId);

  static std::string StorePageUrl(const std::string& productId);
  static bool IsAllowed(const std::string& url);

  const std::vector<std::string>& Opened() const { return opened_; }

 protected:
  std::vector<std::string> opened_;
};

}  // namespace engine
