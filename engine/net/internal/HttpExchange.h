#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/HttpForm.h"
#include "engine/net/HttpResult.h"

namespace engine {

// The data a transport reads and fills while a request runs. Only transports write it; game
// code reads the request's accessors.
struct HttpExchange {
  // Request.
  std::string method;
  std::string url;
  std::vector<HttpHeader> requestHeaders;
  std::string body;                         // encoded form, empty for GET
  std::vector<HttpForm::Field> formFields;  // the fields of a form post, in order
  double timeoutSeconds = 0.0;
  std::uint64_t maxResponseBytes = 0;  // the client always sets a limit
  int redirectsFollowed = 0;

  // Progress, updated while the request runs.
  std::uint64_t uploadedBytes = 0;
  std::uint64_t uploadTotal = 0;  // 0 when unknown or nothing to send
  std::uint64_t downloadedBytes = 0;
  std::uint64_t downloadTotal = 0;  // 0 when unknown
  bool requestSent = false;         // the whole request has gone out

  // Response.
  long responseCode = 0;
  std::string statusLine;  // e.g. "HTTP/1.1 404 Not Found"
  std::vector<HttpHeader> responseHeaders;
  std::vector<std::uint8_t> responseBody;
  // Where a redirect reply points, resolved against the request's address (empty when the
  // reply is no redirect). The client decides whether it is followed.
  std::string redirectUrl;
  // The body went past maxResponseBytes: the transport stopped and kept none of it.
  bool bodyTooLarge = false;

  // Outcome a transport reports: Success (then the code decides), ConnectionError or
  // DataProcessingError, with an error text.
  HttpResult transportResult = HttpResult::InProgress;
  std::string transportError;
};

}  // namespace engine
