#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpForm.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransport.h"

namespace engine {

// The HTTP client. Requests are sent at once and advance only in Poll, which the frame loop
// calls once per frame; completion handlers run inside Poll, on the polling thread. A request
// the caller drops keeps running to its end (fire and forget).
//
// A redirect is followed only for GET, only to the same scheme, host and port, at most
// MaxRedirects times; any other redirect ends the request as a protocol error (a form post is
// never sent again). Every reply body has a size limit: the request's own, else the client's.
//
// A request whose address is not an absolute http or https address with a host (an empty
// server setting: offline) reaches no transport: it fails as a connection error with
// NoAddressError at the next Poll.
class HttpClient {
 public:
  static constexpr std::uint64_t DefaultMaxResponseBytes = 64ull << 20;
  static constexpr int MaxRedirects = 10;
  static constexpr const char* NoAddressError = "No server address";

  // Turns the bytes of an image reply into the rendering module's texture; an empty result
  // means the bytes are not an image (the request then fails as a data processing error).
  using ImageDecoder = std::function<std::any(const std::vector<std::uint8_t>&)>;

  explicit HttpClient(std::unique_ptr<HttpTransport> transport);
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  // Running requests end as aborted; their handlers do not run.
  ~HttpClient();

  std::shared_ptr<HttpRequest> Get(std::string url, HttpRequestOptions options = {});
  std::shared_ptr<HttpRequest> GetBytes(std::string url, HttpRequestOptions options = {});
  std::shared_ptr<HttpRequest> GetImage(std::string url, HttpRequestOptions options = {});
  // A form post (application/x-www-form-urlencoded), fields in the form's order.
  std::shared_ptr<HttpRequest> PostForm(std::string url, const HttpForm& form, HttpRequestOptions options = {});

  // Advances every transfer and completes the finished requests, in the order they finished.
  void Poll();

  // Requests whose handlers have not run yet.
  std::size_t RunningCount() const { return running_.size(); }
  // Of those, the ones a transport is still moving (not failed before they started).
  std::size_t OnTheWireCount() const { return running_.size() - finishedEarly_.size(); }
  // Requests handed to the transport since the client was made (redirects not counted).
  std::uint64_t SentCount() const { return sent_; }
  void SetImageDecoder(ImageDecoder decoder) { imageDecoder_ = std::move(decoder); }
  // Limit for requests that set none (0 restores the default).
  void SetDefaultMaxResponseBytes(std::uint64_t bytes) {
    defaultMaxResponseBytes_ = bytes > 0 ? bytes : DefaultMaxResponseBytes;
  }
  std::uint64_t DefaultMaxResponseBytesLimit() const { return defaultMaxResponseBytes_; }
  HttpTransport& Transport() { return *transport_; }

 private:
  friend class HttpRequest;

  std::shared_ptr<HttpRequest> Send(std::string method, std::string url, HttpBodyKind kind, const HttpForm* form,
                                    HttpRequestOptions options);
  void AbortRequest(HttpRequest& request);
  void Finish(HttpRequest& request);
  // A finished redirect reply: true when it was sent on to its target (still running).
  bool FollowRedirect(HttpRequest& request);

  std::unique_ptr<HttpTransport> transport_;
  std::vector<std::shared_ptr<HttpRequest>> running_;
  std::vector<HttpRequest*> finishedEarly_;  // failed to start or aborted; completed at Poll
  ImageDecoder imageDecoder_;
  std::uint64_t defaultMaxResponseBytes_ = DefaultMaxResponseBytes;
  std::uint64_t sent_ = 0;
  bool polling_ = false;
};

}  // namespace engine
