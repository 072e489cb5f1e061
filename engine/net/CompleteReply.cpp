/*
 * Accepts a download only when status, body and announced length agree; a reply without a
 * Content-Length header passes on status and body alone.
 */
#include "engine/net/CompleteReply.h"

#include <cstdlib>

#include "engine/net/HttpRequest.h"

namespace engine {

bool CompleteReply::Check(const HttpRequest& request) {
  if (!request.Succeeded() || request.ResponseCode() != 200 || request.Bytes().empty()) return false;
  if (auto length = request.GetResponseHeader("Content-Length")) {
    char* end = nullptr;
    const unsigned long long announced = std::strtoull(length->c_str(), &end, 10);
    // A length that does not start with a number is refused too.
    if (end == length->c_str() || announced != request.Bytes().size()) return false;
  }
  return true;
}

}  // namespace engine
