#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct MessagingMessage {
  std::string from;
  std::string messageId;
  std::vector<std::pair<std::string, std::string>> data;
};

// Push messaging: the registration token and arriving messages. The token is a secret: it is
// never written to a log or a screen in clear.
class MessagingService {
 public:
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const MessagingMessage&)>;

  virtual ~MessagingService() = default;
  virtual int AddTokenReceived(TokenHandler handler) = 0;
  virtual void RemoveTokenReceived(int id) = 0;
  virtual int AddMessageReceived(MessageHandler handler) = 0;
  virtual void RemoveMessageReceived(int id) = 0;
  virtual void Update() {}
};

}  // namespace engine
