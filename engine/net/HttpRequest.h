#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpForm.h"
#include "engine/net/HttpResult.h"
#include "engine/net/internal/HttpExchange.h"

namespace engine {

class HttpClient;

// What the caller wants back from a request.
enum class HttpBodyKind { Text, Bytes, Image };

struct HttpRequestOptions {
  // Total time-out of the request in seconds; 0 means none.
  double timeoutSeconds = 0.0;
  std::vector<HttpHeader> headers;
  // Largest response body accepted in bytes; a longer one ends the request as a data
  // processing error and is not kept. 0 means the client's default limit.
  std::uint64_t maxResponseBytes = 0;

  static HttpRequestOptions Timeout(double seconds) {
    HttpRequestOptions options;
    options.timeoutSeconds = seconds;
    return options;
  }
};

// One HTTP request. Made and sent by HttpClient; its outcome becomes visible, and its
// completion handlers run, only inside HttpClient::Poll on the thread that polls.
class HttpRequest {
 public:
  using CompletionHandler = std::function<void(HttpRequest&)>;

  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;
  ~HttpRequest();

  const std::string& Url() const { return exchange_.url; }
  const std::string& Method() const { return exchange_.method; }
  HttpBodyKind BodyKind() const { return kind_; }
  double TimeoutSeconds() const { return exchange_.timeoutSeconds; }
  const std::vector<HttpForm::Field>& FormFields() const { return exchange_.formFields; }

  // False until the request has finished, then true for good (also a routine's wait test).
  bool IsDone() const { return done_; }
  HttpResult Result() const { return done_ ? result_ : HttpResult::InProgress; }
  bool Succeeded() const { return done_ && result_ == HttpResult::Success; }
  // Empty on success; otherwise the reason ("Request timeout", "HTTP/1.1 404 Not Found", ...).
  const std::string& Error() const { return error_; }

  // Live while running (0 until a status line arrived).
  long ResponseCode() const { return exchange_.responseCode; }
  const std::vector<HttpHeader>& ResponseHeaders() const { return exchange_.responseHeaders; }
  // First header of that name, compared without regard to case.
  std::optional<std::string> GetResponseHeader(std::string_view name) const;

  // The body received so far (complete once done). Kept after a protocol error too.
  const std::vector<std::uint8_t>& Bytes() const { return exchange_.responseBody; }
  std::string Text() const;

  // Image requests: what the client's image decoder made of the bytes (empty without a
  // decoder or on failure). The rendering module registers the decoder and reads its type.
  const std::any& DecodedImage() const { return image_; }

  // 0..1; upload progress is 1 once the request has gone out, download progress 1 when done.
  float UploadProgress() const;
  float DownloadProgress() const;
  std::uint64_t UploadedBytes() const { return exchange_.uploadedBytes; }
  std::uint64_t UploadSize() const { return exchange_.body.size(); }
  std::uint64_t DownloadedBytes() const { return exchange_.downloadedBytes; }

  // Runs `handler` when the request completes (inside Poll); at once if it is already done.
  void OnComplete(CompletionHandler handler);

  // Stops the transfer. The request completes with ConnectionError "Request aborted" at the
  // next Poll. Nothing happens when it is already done.
  void Abort();
  bool IsAborted() const { return aborted_; }

  // Transports reach the exchange through HttpExchangeAccess (engine/net/internal).
 private:
  friend class HttpClient;
  friend struct HttpExchangeAccess;
  HttpRequest() = default;

  HttpExchange exchange_;
  HttpBodyKind kind_ = HttpBodyKind::Text;
  HttpClient* client_ = nullptr;  // cleared when finished or when the client goes away
  bool done_ = false;
  bool aborted_ = false;
  HttpResult result_ = HttpResult::InProgress;
  std::string error_;
  std::any image_;
  std::vector<CompletionHandler> handlers_;
};

}  // namespace engine
