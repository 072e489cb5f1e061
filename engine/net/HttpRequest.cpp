/*
 * Gives callers their view of a request: header lookup, body text, progress, completion handlers
 * and abort. Most answers are computed from the exchange that the transport fills in, while done_
 * decides when progress reads as full and whether a handler is stored or run.
 */
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/net/HttpClient.h"

namespace engine {

HttpRequest::~HttpRequest() = default;

namespace {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<std::string> HttpRequest::GetResponseHeader(std::string_view name) const {
  for (const auto& [headerName, value] : exchange_.responseHeaders) {
    if (SameNameIgnoringCase(headerName, name)) return value;
  }
  return std::nullopt;
}

std::string HttpRequest::Text() const {
  return std::string(exchange_.responseBody.begin(), exchange_.responseBody.end());
}

float HttpRequest::UploadProgress() const {
  // A finished request reads 1 even when it failed, so a progress bar does not stall.
  if (exchange_.requestSent || done_) return 1.0f;
  // An unknown total reads as 0, which also avoids dividing by zero.
  if (exchange_.uploadTotal == 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(static_cast<double>(exchange_.uploadedBytes) /
                                           static_cast<double>(exchange_.uploadTotal)));
}

float HttpRequest::DownloadProgress() const {
  if (done_) return 1.0f;
  if (exchange_.downloadTotal == 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(static_cast<double>(exchange_.downloadedBytes) /
                                           static_cast<double>(exchange_.downloadTotal)));
}

void HttpRequest::OnComplete(CompletionHandler handler) {
  if (!handler) return;
  // A late handler runs inside this call, on the caller's stack, and is not stored.
  if (done_) {
    handler(*this);
    return;
  }
  handlers_.push_back(std::move(handler));
}

void HttpRequest::Abort() {
  if (done_ || aborted_) return;
  // Set before the client is told, so a repeated Abort returns early. done_ stays false here.
  aborted_ = true;
  if (client_ != nullptr) client_->AbortRequest(*this);
}

}  // namespace engine
