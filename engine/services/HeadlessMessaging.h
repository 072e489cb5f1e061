#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/services/DeferredCalls.h"
#include "engine/services/MessagingService.h"

namespace engine {

// Messaging that issues the token from its settings to each new token handler on the next
// Update, and delivers test messages.
class HeadlessMessaging : public MessagingService {
 public:
  struct Settings {
    std::string token = "headless-registration-token";
  };

  Settings settings;

  int AddTokenReceived(TokenHandler handler) override;
  void RemoveTokenReceived(int id) override;
  int AddMessageReceived(MessageHandler handler) override;
  void RemoveMessageReceived(int id) override;
  void Update() override { deferred_.Run(); }

  // Delivers a message to every message handler on the next Update.
  void DeliverMessage(MessagingMessage message);
  // Issues a new token to every token handler on the next Update.
  void RefreshToken(std::string token);

  std::size_t TokenHandlerCount() const { return tokenHandlers_.size(); }
  std::size_t MessageHandlerCount() const { return messageHandlers_.size(); }

 private:
  std::vector<std::pair<int, TokenHandler>> tokenHandlers_;
  std::vector<std::pair<int, MessageHandler>> messageHandlers_;
  DeferredCalls deferred_;
  int nextId_ = 1;
};

}  // namespace engine
