/*
 * The two handlers are registered and removed as a pair, and the token handler's id alone tells
 * which state they are in. Both lambdas capture nothing, so they do not depend on this object's
 * address.
 */
#include "game/shell/MessagingLog.h"

#include "engine/core/Log.h"
#include "engine/services/SecretText.h"
#include "engine/services/Services.h"

namespace game {

void MessagingLog::Add() {
  if (Added()) return;
  engine::MessagingService& messaging = engine::Services::Messaging();
  tokenHandler_ = messaging.AddTokenReceived([](const std::string& token) {
    engine::Log::Info("Received Registration Token: {0}", engine::SecretText::Redact(token));
  });
  messageHandler_ = messaging.AddMessageReceived([](const engine::MessagingMessage& message) {
    engine::Log::Info("Received a new message from: {0}", message.from);
  });
}

void MessagingLog::Remove() {
  if (!Added()) return;
  engine::MessagingService& messaging = engine::Services::Messaging();
  messaging.RemoveTokenReceived(tokenHandler_);
  messaging.RemoveMessageReceived(messageHandler_);
  // Back at 0, a second Remove does nothing and Add can register again.
  tokenHandler_ = 0;
  messageHandler_ = 0;
}

}  // namespace game
