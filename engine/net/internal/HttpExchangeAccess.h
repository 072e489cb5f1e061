#pragma once

#include "engine/net/HttpRequest.h"
#include "engine/net/internal/HttpExchange.h"

namespace engine {

// How transports (and only they) read and fill a running request.
struct HttpExchangeAccess {
  static HttpExchange& Of(HttpRequest& request) { return request.exchange_; }
  static const HttpExchange& Of(const HttpRequest& request) { return request.exchange_; }
};

}  // namespace engine
