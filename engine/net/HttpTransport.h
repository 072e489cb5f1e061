#pragma once

#include <vector>

namespace engine {

class HttpRequest;

// Moves the bytes of requests for HttpClient. A transport reads the request's exchange, fills
// in progress and response, and sets its transport result when the request has finished.
// Every call comes from the thread that polls the client.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  // Begins a transfer. A request that cannot start gets its transport result at once.
  virtual void Start(HttpRequest& request) = 0;
  // Drops a running transfer; the request is not reported as finished afterwards.
  virtual void Cancel(HttpRequest& request) = 0;
  // Advances the running transfers and appends those that finished in this call.
  virtual void Poll(std::vector<HttpRequest*>& finished) = 0;
};

}  // namespace engine
