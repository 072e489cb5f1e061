/*
 * Carries each request from sending to its completion handlers. Send fills the exchange, adds the
 * request to running_ and starts it; outcomes that arise outside the transport's Poll wait in
 * finishedEarly_. Poll gathers both kinds, restarts redirects that may be followed, stops bodies
 * past their limit, settles results through Finish and then calls the handlers. Handlers run from
 * Poll alone, so it must be called regularly, even for a request that failed at once or was
 * aborted.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/net/UrlOrigin.h"

namespace engine {

namespace {

bool TooLarge(const HttpExchange& exchange) {
  // A body of exactly the limit is allowed. downloadedBytes counts as well, because the transport
  // may already have dropped the body.
  return exchange.bodyTooLarge ||
         std::max<std::uint64_t>(exchange.responseBody.size(), exchange.downloadedBytes) > exchange.maxResponseBytes;
}

bool IsRedirect(long code) {
  // Other codes in this range, such as 304, are not followed and are treated like any reply below
  // 400.
  return code == 301 || code == 302 || code == 303 || code == 307 || code == 308;
}

// Empty when the redirect may be followed, else why not.
std::string RedirectRefusal(const HttpExchange& exchange) {
  if (exchange.method != "GET") return "Redirect of a " + exchange.method + " not followed: " + exchange.redirectUrl;
  if (exchange.redirectsFollowed >= HttpClient::MaxRedirects) return "Too many redirects: " + exchange.redirectUrl;
  const auto from = UrlOrigin::Of(exchange.url);
  const auto to = UrlOrigin::Of(exchange.redirectUrl);
  // Start sends the same request headers to the new address, so another origin would receive them
  // as well. An address that cannot be parsed is refused too.
  if (!from || !to || !(*from == *to)) return "Redirect to another origin not followed: " + exchange.redirectUrl;
  return {};
}

// An absolute http or https address with a host.
bool WebAddress(const std::string& url) {
  const auto origin = UrlOrigin::Of(url);
  return origin && !origin->host.empty() && (origin->scheme == "http" || origin->scheme == "https");
}

std::string TooLargeError(const HttpExchange& exchange) {
  return "Response larger than " + std::to_string(exchange.maxResponseBytes) + " bytes";
}

}  // namespace

HttpClient::HttpClient(std::unique_ptr<HttpTransport> transport) : transport_(std::move(transport)) {}

HttpClient::~HttpClient() {
  // Callers may still hold these requests, so each is marked as ended and loses its pointer to
  // this client. Handlers are dropped without being called.
  for (auto& request : running_) {
    transport_->Cancel(*request);
    request->client_ = nullptr;
    request->aborted_ = true;
    request->result_ = HttpResult::ConnectionError;
    request->error_ = "Request aborted";
    request->done_ = true;
    request->handlers_.clear();
  }
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, HttpRequestOptions options) {
  return Send("GET", std::move(url), HttpBodyKind::Text, nullptr, std::move(options));
}

std::shared_ptr<HttpRequest> HttpClient::GetBytes(std::string url, HttpRequestOptions options) {
  return Send("GET", std::move(url), HttpBodyKind::Bytes, nullptr, std::move(options));
}

// The kind takes effect in Finish, which hands the body to the image decoder if one is set.
std::shared_ptr<HttpRequest> HttpClient::GetImage(std::string url, HttpRequestOptions options) {
  return Send("GET", std::move(url), HttpBodyKind::Image, nullptr, std::move(options));
}

std::shared_ptr<HttpRequest> HttpClient::PostForm(std::string url, const HttpForm& form, HttpRequestOptions options) {
  return Send("POST", std::move(url), HttpBodyKind::Text, &form, std::move(options));
}

std::shared_ptr<HttpRequest> HttpClient::Send(std::string method, std::string url, HttpBodyKind kind,
                                              const HttpForm* form, HttpRequestOptions options) {
  std::shared_ptr<HttpRequest> request(new HttpRequest());
  HttpExchange& exchange = request->exchange_;
  exchange.method = std::move(method);
  exchange.url = std::move(url);
  exchange.requestHeaders = std::move(options.headers);
  // A negative time-out becomes 0, which CurlTransport takes as none.
  exchange.timeoutSeconds = std::max(0.0, options.timeoutSeconds);
  exchange.maxResponseBytes = options.maxResponseBytes > 0 ? options.maxResponseBytes : defaultMaxResponseBytes_;
  if (form != nullptr) {
    exchange.body = form->Encode();
    exchange.formFields = form->Fields();
    // Lets the transport tell when the whole form has been sent.
    exchange.uploadTotal = exchange.body.size();
    exchange.requestHeaders.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  }
  request->kind_ = kind;
  request->client_ = this;
  // Poll completes only requests it finds in this list, and the shared pointer keeps the request
  // alive while the transport holds a plain one.
  running_.push_back(request);
  if (WebAddress(exchange.url)) {
    ++sent_;
    transport_->Start(*request);
  } else {
    exchange.transportResult = HttpResult::ConnectionError;
    exchange.transportError = NoAddressError;
  }
  // The request has already failed, but the caller cannot attach a handler before this method
  // returns, so the next Poll reports it.
  if (exchange.transportResult != HttpResult::InProgress) {
    finishedEarly_.push_back(request.get());
  }
  return request;
}

void HttpClient::AbortRequest(HttpRequest& request) {
  // Cancelling first keeps the transport from reporting the request as well; the next Poll
  // completes it.
  transport_->Cancel(request);
  request.exchange_.transportResult = HttpResult::ConnectionError;
  request.exchange_.transportError = "Request aborted";
  // A request already waiting here, such as one that failed in Send, takes the new outcome without
  // being listed twice.
  if (std::find(finishedEarly_.begin(), finishedEarly_.end(), &request) == finishedEarly_.end()) {
    finishedEarly_.push_back(&request);
  }
}

// Returns true only when the request is on its way again, which makes Poll take it off the
// finished list.
bool HttpClient::FollowRedirect(HttpRequest& request) {
  HttpExchange& exchange = request.exchange_;
  if (exchange.transportResult != HttpResult::Success || !IsRedirect(exchange.responseCode) ||
      exchange.redirectUrl.empty() || request.aborted_) {
    return false;
  }
  if (const std::string refusal = RedirectRefusal(exchange); !refusal.empty()) {
    Log::Warning("HTTP {0} {1}: {2}", exchange.method, exchange.url, refusal);
    exchange.transportResult = HttpResult::ProtocolError;
    exchange.transportError = refusal;
    exchange.responseBody.clear();
    return false;
  }
  // What the first reply left is cleared so that it cannot mix with the next one; method, request
  // headers and limits stay.
  exchange.url = exchange.redirectUrl;
  exchange.redirectUrl.clear();
  ++exchange.redirectsFollowed;
  exchange.responseCode = 0;
  exchange.statusLine.clear();
  exchange.responseHeaders.clear();
  exchange.responseBody.clear();
  exchange.downloadedBytes = 0;
  exchange.downloadTotal = 0;
  exchange.transportResult = HttpResult::InProgress;
  exchange.transportError.clear();
  transport_->Start(request);
  // Start may fail at once; false then lets Poll finish the request with that error.
  return exchange.transportResult == HttpResult::InProgress;
}

void HttpClient::Finish(HttpRequest& request) {
  HttpExchange& exchange = request.exchange_;
  request.result_ = exchange.transportResult;
  request.error_ = exchange.transportError;
  // Replaces the transport's own text, such as a write error, with one that names the limit.
  if (request.result_ == HttpResult::DataProcessingError && exchange.bodyTooLarge) {
    request.error_ = TooLargeError(exchange);
    exchange.responseBody.clear();
    Log::Warning("HTTP {0} {1}: {2}", exchange.method, exchange.url, request.error_);
  } else if (request.result_ == HttpResult::Success) {
    request.error_.clear();
    // Size is judged before status, so an oversized 500 reply is reported as too large.
    if (TooLarge(exchange)) {
      request.result_ = HttpResult::DataProcessingError;
      request.error_ = TooLargeError(exchange);
      exchange.responseBody.clear();
      Log::Warning("HTTP {0} {1}: {2}", exchange.method, exchange.url, request.error_);
    } else if (exchange.responseCode >= 400) {
      request.result_ = HttpResult::ProtocolError;
      request.error_ =
          exchange.statusLine.empty() ? "HTTP " + std::to_string(exchange.responseCode) : exchange.statusLine;
    } else if (request.kind_ == HttpBodyKind::Image && imageDecoder_) {
      request.image_ = imageDecoder_(exchange.responseBody);
      if (!request.image_.has_value()) {
        request.result_ = HttpResult::DataProcessingError;
        request.error_ = "Failed to decode image";
      }
    }
  } else if (request.result_ == HttpResult::InProgress) {
    request.result_ = HttpResult::ConnectionError;
    request.error_ = "Transport ended the request without an outcome";
  }
  request.client_ = nullptr;
  request.done_ = true;
}

void HttpClient::Poll() {
  if (polling_) return;  // a completion handler polled again
  polling_ = true;
  // Clears the flag on every way out, exceptions included; if it stayed set, later calls would
  // return at once.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{polling_};
  std::vector<HttpRequest*> finished = std::move(finishedEarly_);
  // Requests that fail or are aborted while handlers run land in this emptied list and wait for
  // the next Poll.
  finishedEarly_.clear();
  transport_->Poll(finished);
  // A redirect that is followed keeps its request running.
  finished.erase(
      std::remove_if(finished.begin(), finished.end(), [this](HttpRequest* raw) { return FollowRedirect(*raw); }),
      finished.end());
  // A body past its request's limit stops the transfer.
  for (const auto& request : running_) {
    HttpExchange& exchange = request->exchange_;
    // A request that has already finished keeps its outcome and is not listed a second time.
    if (!TooLarge(exchange) || std::find(finished.begin(), finished.end(), request.get()) != finished.end()) continue;
    transport_->Cancel(*request);
    exchange.transportResult = HttpResult::DataProcessingError;
    exchange.bodyTooLarge = true;
    finished.push_back(request.get());
  }

  // Take the finished requests out of the running list first: handlers may send new ones.
  std::vector<std::shared_ptr<HttpRequest>> completed;
  for (HttpRequest* raw : finished) {
    auto it =
        std::find_if(running_.begin(), running_.end(), [raw](const auto& running) { return running.get() == raw; });
    if (it == running_.end()) continue;
    // This copy keeps the request alive through its handlers, even when nobody else holds it.
    completed.push_back(*it);
    running_.erase(it);
  }
  // All results are settled before the first handler runs, so a handler that looks at another
  // request of this batch finds it done.
  for (const auto& request : completed) Finish(*request);
  for (const auto& request : completed) {
    // Moved to a local list, so the loop does not walk a vector that a handler could change.
    auto handlers = std::move(request->handlers_);
    request->handlers_.clear();
    for (auto& handler : handlers) {
      // A handler that throws is logged, and the remaining ones still run.
      try {
        handler(*request);
      } catch (const std::exception& e) {
        Log::Error("HTTP completion handler for {0} threw: {1}", request->Url(), e.what());
      } catch (...) {
        Log::Error("HTTP completion handler for {0} threw", request->Url());
      }
    }
  }
}

}  // namespace engine
