/*
 * Keeps numbered token and message handlers and calls them from the deferred queue. Both kinds
 * draw ids from one counter, so an id belongs to a single handler across the two lists.
 */
#include "engine/services/HeadlessMessaging.h"

#include <algorithm>

namespace engine {

int HeadlessMessaging::AddTokenReceived(TokenHandler handler) {
  const int id = nextId_++;
  tokenHandlers_.emplace_back(id, std::move(handler));
  const std::string token = settings.token;
  deferred_.Post([this, id, token] {
    // The handler is looked up by id when the call runs, so one removed before then gets no token.
    // Calling a copy lets the handler remove itself.
    TokenHandler registered;
    for (const auto& [handlerId, tokenHandler] : tokenHandlers_) {
      if (handlerId == id) registered = tokenHandler;
    }
    if (registered) registered(token);
  });
  return id;
}

void HeadlessMessaging::RemoveTokenReceived(int id) {
  std::erase_if(tokenHandlers_, [id](const auto& entry) { return entry.first == id; });
}

int HeadlessMessaging::AddMessageReceived(MessageHandler handler) {
  const int id = nextId_++;
  messageHandlers_.emplace_back(id, std::move(handler));
  return id;
}

void HeadlessMessaging::RemoveMessageReceived(int id) {
  std::erase_if(messageHandlers_, [id](const auto& entry) { return entry.first == id; });
}

void HeadlessMessaging::DeliverMessage(MessagingMessage message) {
  deferred_.Post([this, message = std::move(message)] {
    // Iterating over a copy lets handlers add or remove entries during delivery without
    // invalidating the loop.
    auto handlers = messageHandlers_;
    for (auto& [id, handler] : handlers) {
      if (handler) handler(message);
    }
  });
}

void HeadlessMessaging::RefreshToken(std::string token) {
  // Updated at once, so a handler added before the next Update is also issued the new token.
  settings.token = token;
  deferred_.Post([this, token = std::move(token)] {
    auto handlers = tokenHandlers_;
    for (auto& [id, handler] : handlers) {
      if (handler) handler(token);
    }
  });
}

}  // namespace engine
