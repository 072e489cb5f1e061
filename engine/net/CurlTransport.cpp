/*
 * Drives HTTP requests through one libcurl multi handle. Start sets up an easy handle for a
 * request and files it under the request's address; Poll then lets libcurl work, and the header,
 * body and progress callbacks write into the request's HttpExchange. Poll also turns each finished
 * transfer into an outcome, drops it and reports the request. A request must stay alive until it
 * is reported or cancelled, because its transfer keeps a plain pointer to it.
 */
#include "engine/net/CurlTransport.h"
#include "engine/net/internal/HttpExchangeAccess.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/net/HttpRequest.h"

namespace engine {

namespace {

void GlobalInit() {
  // Several transports, even on different threads, share this one initialisation.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return text;
}

}  // namespace

void CurlTransport::ReadHeaderLine(std::string_view text, HttpExchange& exchange) {
  const std::string_view line = Trim(text);
  if (line.rfind("HTTP/", 0) == 0) {
    // A new status line: a redirect or an interim reply starts the header list anew.
    exchange.statusLine = std::string(line);
    exchange.responseHeaders.clear();
    const size_t space = line.find(' ');
    // For "HTTP/1.1 200 OK" the three characters after the space give 200. The copy into a string
    // supplies the ending zero that strtol needs and a string_view lacks. Without a space the
    // earlier code stays.
    if (space != std::string_view::npos) {
      exchange.responseCode = std::strtol(std::string(line.substr(space + 1, 3)).c_str(), nullptr, 10);
    }
    exchange.requestSent = true;
  } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
    // Split at the first colon, so "X-Time: 12:30" keeps "12:30" whole. A repeated name adds
    // another entry and does not replace the first.
    exchange.responseHeaders.emplace_back(std::string(Trim(line.substr(0, colon))),
                                          std::string(Trim(line.substr(colon + 1))));
  }
}

// What libcurl needs for one request while it runs. It lives on the heap and must not move, since
// libcurl holds pointers to it and to its error buffer.
struct CurlTransport::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  HttpRequest* request = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // The easy handle goes first because it still refers to the header list. It must have left the
    // multi handle by then.
    if (easy != nullptr) curl_easy_cleanup(easy);
    if (headers != nullptr) curl_slist_free_all(headers);
  }

  static size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    HttpExchange& exchange = HttpExchangeAccess::Of(*self->request);
    const size_t bytes = size * count;
    // With a limit of 1000, 900 bytes held and 200 arriving, downloadedBytes becomes 1100 and the
    // body is emptied. A limit of 0 means none here.
    if (exchange.maxResponseBytes > 0 && exchange.responseBody.size() + bytes > exchange.maxResponseBytes) {
      // Past the limit: keep nothing and stop the transfer (a write error).
      exchange.bodyTooLarge = true;
      exchange.downloadedBytes = exchange.responseBody.size() + bytes;
      exchange.responseBody.clear();
      exchange.responseBody.shrink_to_fit();
      // A count other than the one offered makes libcurl end the transfer with CURLE_WRITE_ERROR,
      // which Poll reports as DataProcessingError.
      return 0;
    }
    exchange.responseBody.insert(exchange.responseBody.end(), data, data + bytes);
    exchange.downloadedBytes = exchange.responseBody.size();
    exchange.requestSent = true;
    return bytes;
  }

  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    CurlTransport::ReadHeaderLine(std::string_view(data, bytes), HttpExchangeAccess::Of(*self->request));
    return bytes;
  }

  static int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                        curl_off_t uploaded) {
    auto* self = static_cast<Transfer*>(user);
    HttpExchange& exchange = HttpExchangeAccess::Of(*self->request);
    (void)uploadTotal;
    (void)downloaded;
    // libcurl gives 0 while the size is unknown, so an earlier value is kept.
    if (downloadTotal > 0) exchange.downloadTotal = static_cast<std::uint64_t>(downloadTotal);
    exchange.uploadedBytes = static_cast<std::uint64_t>(std::max<curl_off_t>(0, uploaded));
    // A request without a form has no upload total; the status line of its reply marks it as sent
    // instead.
    if (exchange.uploadTotal > 0 && exchange.uploadedBytes >= exchange.uploadTotal) {
      exchange.requestSent = true;
    }
    // Any other value would abort the transfer.
    return 0;
  }
};

CurlTransport::CurlTransport() {
  GlobalInit();
  multi_ = curl_multi_init();
}

CurlTransport::~CurlTransport() {
  auto* multi = static_cast<CURLM*>(multi_);
  for (auto& [request, transfer] : transfers_) {
    // Handles have to leave the multi handle before they are cleaned up, which clearing the map
    // does; the multi handle itself goes last.
    curl_multi_remove_handle(multi, transfer->easy);
  }
  transfers_.clear();
  if (multi != nullptr) curl_multi_cleanup(multi);
}

void CurlTransport::Start(HttpRequest& request) {
  HttpExchange& exchange = HttpExchangeAccess::Of(request);
  auto transfer = std::make_unique<Transfer>();
  transfer->request = &request;
  transfer->easy = curl_easy_init();
  if (multi_ == nullptr || transfer->easy == nullptr) {
    // The failure is left in the exchange and the request is not filed, so Poll will not report
    // it; HttpClient checks the result right after Start.
    exchange.transportResult = HttpResult::ConnectionError;
    exchange.transportError = "HTTP transport unavailable";
    return;
  }
  CURL* easy = transfer->easy;
  curl_easy_setopt(easy, CURLOPT_URL, exchange.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are reported, not followed: the client decides.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  if (exchange.maxResponseBytes > 0) {
    // A declared length past the limit ends the request before any body arrives.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(exchange.maxResponseBytes));
  }
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (exchange.timeoutSeconds > 0.0) {
    // libcurl reads 0 as no time-out, so 0.0004 seconds, which the cast cuts to 0, is raised to 1
    // millisecond.
    const long millis = std::max(1L, static_cast<long>(exchange.timeoutSeconds * 1000.0));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, millis);
  }
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnWrite);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
  // Progress reports are off by default, and OnProgress would not be called.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());

  // No "Expect: 100-continue" round trip before a form body.
  transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  for (const auto& [name, value] : exchange.requestHeaders) {
    const std::string line = name + ": " + value;
    transfer->headers = curl_slist_append(transfer->headers, line.c_str());
  }
  // libcurl keeps a pointer to this list and does not copy it, so the transfer frees it only after
  // the easy handle.
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

  if (exchange.method == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // The body is not copied either: exchange.body must stay unchanged until the transfer ends.
    // The explicit size keeps libcurl from measuring it up to the first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(exchange.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, exchange.body.c_str());
  } else if (exchange.method != "GET") {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, exchange.method.c_str());
  }

  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
    exchange.transportResult = HttpResult::ConnectionError;
    exchange.transportError = "HTTP transport could not start the request";
    return;
  }
  // emplace keeps an existing entry, so a request started again for a redirect needs its old one
  // gone; Poll erases it before reporting.
  transfers_.emplace(&request, std::move(transfer));
}

void CurlTransport::Cancel(HttpRequest& request) {
  auto it = transfers_.find(&request);
  // A request that never started or has already ended is not in the map and is passed over.
  if (it == transfers_.end()) return;
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
  transfers_.erase(it);
}

void CurlTransport::Poll(std::vector<HttpRequest*>& finished) {
  auto* multi = static_cast<CURLM*>(multi_);
  if (multi == nullptr || transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(multi, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    if (transfer == nullptr) continue;
    HttpRequest* request = transfer->request;
    HttpExchange& exchange = HttpExchangeAccess::Of(*request);
    const CURLcode code = message->data.result;
    long responseCode = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &responseCode);
    // With no response the code is 0, and the one in the exchange is kept.
    if (responseCode > 0) exchange.responseCode = responseCode;
    if (code == CURLE_FILESIZE_EXCEEDED) exchange.bodyTooLarge = true;
    // This says only that the exchange completed: a 404 arrives here too, and HttpClient::Finish
    // judges the status.
    if (code == CURLE_OK) {
      exchange.transportResult = HttpResult::Success;
      exchange.requestSent = true;
      char* redirect = nullptr;
      if (curl_easy_getinfo(transfer->easy, CURLINFO_REDIRECT_URL, &redirect) == CURLE_OK && redirect != nullptr) {
        // The text belongs to the easy handle, so it is copied before the erase below frees that
        // handle.
        exchange.redirectUrl = redirect;
      }
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
      exchange.transportResult = HttpResult::ConnectionError;
      exchange.transportError = "Request timeout";
    } else if (code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) {
      exchange.transportResult = HttpResult::DataProcessingError;
      exchange.transportError = transfer->errorBuffer[0] != '\0' ? transfer->errorBuffer : curl_easy_strerror(code);
    } else {
      exchange.transportResult = HttpResult::ConnectionError;
      exchange.transportError = transfer->errorBuffer[0] != '\0' ? transfer->errorBuffer : curl_easy_strerror(code);
    }
    // Removing the handle ends the life of message, and the erase destroys transfer, so only the
    // request pointer taken earlier is used afterwards.
    curl_multi_remove_handle(multi, transfer->easy);
    transfers_.erase(request);
    finished.push_back(request);
  }
}

}  // namespace engine
