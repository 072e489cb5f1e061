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
class HttpClient {
 public:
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

  std::size_t RunningCount() const { return running_.size(); }
  void SetImageDecoder(ImageDecoder decoder) { imageDecoder_ = std::move(decoder); }
  HttpTransport& Transport() { return *transport_; }

 private:
  friend class HttpRequest;

  std::shared_ptr<HttpRequest> Send(std::string method, std::string url, HttpBodyKind kind, const HttpForm* form,
                                    HttpRequestOptions options);
  void AbortRequest(HttpRequest& request);
  void Finish(HttpRequest& request);

  std::unique_ptr<HttpTransport> transport_;
  std::vector<std::shared_ptr<HttpRequest>> running_;
  std::vector<HttpRequest*> finishedEarly_;  // failed to start or aborted; completed at Poll
  ImageDecoder imageDecoder_;
  bool polling_ = false;
};

}  // namespace engine
