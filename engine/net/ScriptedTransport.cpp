/*
 * Plays the part of the network for HttpRequests. Start records the request and picks its reply at
 * once, Poll hands that reply over when both its poll count and its delay are met, and Cancel
 * drops a request without reporting it. Results are written into the request's HttpExchange, and
 * the caller of Poll gets the finished requests in the order they were started. A limited rule is
 * used up when a request starts, even if that request is later cancelled or times out.
 */
#include "engine/net/ScriptedTransport.h"
#include "engine/net/internal/HttpExchangeAccess.h"

#include <strings.h>

#include <algorithm>

#include "engine/net/HttpRequest.h"
#include "engine/net/UrlOrigin.h"

namespace engine {

ScriptedReply ScriptedReply::Ok(std::string body, long code) {
  ScriptedReply reply;
  reply.code = code;
  reply.body = std::move(body);
  return reply;
}

ScriptedReply ScriptedReply::Fail(HttpResult failure, std::string error) {
  ScriptedReply reply;
  reply.code = 0;
  reply.failure = failure;
  reply.error = std::move(error);
  return reply;
}

ScriptedReply ScriptedReply::Hang() {
  ScriptedReply reply;
  reply.hang = true;
  return reply;
}

void ScriptedTransport::Answer(std::string method, std::string urlPattern, ScriptedReply reply, int times) {
  rules_.push_back(Rule{std::move(method), std::move(urlPattern), std::move(reply), times});
}

// Searches from the newest rule back. A count of 0 marks a used-up rule, and a negative count is
// left alone and so does not run out. The result points into rules_, so it holds only until the
// next Answer; Start copies the reply straight away.
const ScriptedTransport::Rule* ScriptedTransport::Match(const std::string& method, const std::string& url) {
  for (auto it = rules_.rbegin(); it != rules_.rend(); ++it) {
    if (it->remaining == 0 || it->method != method) continue;
    const std::string& pattern = it->pattern;
    // "abc*" compares the first three characters; a lone "*" compares none and so matches every
    // URL.
    const bool matches = (!pattern.empty() && pattern.back() == '*')
                             ? url.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0
                             : url == pattern;
    if (!matches) continue;
    if (it->remaining > 0) --it->remaining;
    return &*it;
  }
  return nullptr;
}

void ScriptedTransport::Start(HttpRequest& request) {
  const HttpExchange& exchange = HttpExchangeAccess::Of(request);
  // A copy, so the record outlives the request.
  sent_.push_back(Sent{exchange.method, exchange.url, exchange.formFields, exchange.body, exchange.requestHeaders,
                       exchange.timeoutSeconds, Now()});
  Running running;
  running.request = &request;
  running.startedAt = Now();
  if (const Rule* rule = Match(exchange.method, exchange.url)) {
    running.reply = rule->reply;
  } else {
    running.reply = ScriptedReply::Fail(HttpResult::ConnectionError,
                                        "No scripted answer for " + exchange.method + " " + exchange.url);
  }
  running_.push_back(std::move(running));
}

void ScriptedTransport::Cancel(HttpRequest& request) {
  running_.erase(
      std::remove_if(running_.begin(), running_.end(), [&](const Running& r) { return r.request == &request; }),
      running_.end());
}

void ScriptedTransport::Poll(std::vector<HttpRequest*>& finished) {
  // One clock reading serves the whole pass, so all requests are judged at the same moment.
  const double now = Now();
  std::vector<Running> still;
  for (Running& running : running_) {
    ++running.polls;
    HttpExchange& exchange = HttpExchangeAccess::Of(*running.request);
    const ScriptedReply& reply = running.reply;
    const double elapsed = now - running.startedAt;
    const bool timesOut = exchange.timeoutSeconds > 0.0;
    // An answer scheduled at or after the time-out never arrives, however long the frame.
    const bool due = !reply.hang && running.polls >= std::max(1, reply.afterPolls) && elapsed >= reply.afterSeconds &&
                     (!timesOut || reply.afterSeconds < exchange.timeoutSeconds);
    const bool timedOut = timesOut && elapsed >= exchange.timeoutSeconds;
    // A due answer wins over the time-out: with a delay of 1 and a time-out of 5, a first poll at
    // 10 still delivers it. If afterPolls is 3 and the clock passes 5 before the third poll, the
    // request times out.
    if (!due && timedOut) {
      exchange.transportResult = HttpResult::ConnectionError;
      exchange.transportError = "Request timeout";
      finished.push_back(running.request);
      continue;
    }
    if (!due) {
      // The request has gone out; the answer is still outstanding.
      exchange.uploadedBytes = exchange.body.size();
      exchange.requestSent = true;
      still.push_back(std::move(running));
      continue;
    }
    exchange.uploadedBytes = exchange.body.size();
    exchange.requestSent = true;
    // A scripted failure leaves the response fields as they were.
    if (reply.failure != HttpResult::Success) {
      exchange.transportResult = reply.failure;
      exchange.transportError = reply.error;
    } else {
      exchange.responseCode = reply.code;
      exchange.statusLine = "HTTP/1.1 " + std::to_string(reply.code);
      exchange.responseHeaders = reply.headers;
      exchange.responseBody.assign(reply.body.begin(), reply.body.end());
      exchange.downloadedBytes = exchange.responseBody.size();
      exchange.downloadTotal = exchange.responseBody.size();
      exchange.transportResult = HttpResult::Success;
      for (const auto& [name, value] : reply.headers) {
        // The length test comes first because strncasecmp looks at 8 characters only and would
        // accept a longer name with the same start. 302 / 100 is 3, so it counts as a redirect;
        // the first Location header decides.
        if (reply.code / 100 != 3 || name.size() != 8 || strncasecmp(name.c_str(), "Location", 8) != 0) continue;
        exchange.redirectUrl = UrlOrigin::Resolve(exchange.url, value).value_or("");
        break;
      }
    }
    finished.push_back(running.request);
  }
  // Only unfinished requests were moved over; the finished ones are dropped here.
  running_ = std::move(still);
}

}  // namespace engine
