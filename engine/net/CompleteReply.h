#pragma once

namespace engine {

class HttpRequest;

// What a download may keep: a finished request with status 200, a body, and as many bytes as
// the reply announced (a transfer cut short is not a file).
class CompleteReply {
 public:
  static bool Check(const HttpRequest& request);
};

}  // namespace engine
