#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransport.h"

namespace engine {

struct HttpExchange;

// The real transport: libcurl's multi interface, advanced without blocking in every Poll.
// Reports redirects without following them, fetches http and https only, keeps TLS peer and host verification on, and
// enforces the request's total time-out.
class CurlTransport : public HttpTransport {
 public:
  CurlTransport();
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  void Start(HttpRequest& request) override;
  void Cancel(HttpRequest& request) override;
  void Poll(std::vector<HttpRequest*>& finished) override;

  // Reads one header line as libcurl hands it over ("HTTP/1.1 200 OK\r\n", "Name: value\r\n"):
  // a status line sets the code and starts the header list anew; other lines with a colon
  // add a header, trimmed; the rest (the blank end line) are ignored.
  static void ReadHeaderLine(std::string_view line, HttpExchange& exchange);

 private:
  struct Transfer;
  void* multi_ = nullptr;  // CURLM*
  std::unordered_map<HttpRequest*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
