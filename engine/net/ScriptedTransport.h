#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/net/HttpForm.h"
#include "engine/net/HttpResult.h"
#include "engine/net/HttpTransport.h"

namespace engine {

// One scripted answer.
struct ScriptedReply {
  long code = 200;
  std::string body;
  std::vector<HttpHeader> headers;
  // A transport failure instead of a reply: ConnectionError or DataProcessingError.
  HttpResult failure = HttpResult::Success;
  std::string error;
  // The answer arrives at the first poll that is at least this many polls after the start
  // (at least 1) and at least this many clock seconds after it; never when that is at or past
  // the request's time-out, which then ends it.
  int afterPolls = 1;
  double afterSeconds = 0.0;
  // Never answers; the request ends only by its time-out or an abort.
  bool hang = false;

  static ScriptedReply Ok(std::string body, long code = 200);
  static ScriptedReply Fail(HttpResult failure, std::string error);
  static ScriptedReply Hang();
};

// Test double: answers requests from a table keyed by method and URL, and records every
// request sent. A URL pattern ending in "*" matches by prefix. Later rules win over earlier
// ones; a rule may be limited to a number of uses. An unmatched request fails as a
// connection error. Time-outs follow the transport's clock (advanced by the test, or an
// injected clock such as the engine's real time).
class ScriptedTransport : public HttpTransport {
 public:
  struct Sent {
    std::string method;
    std::string url;
    std::vector<HttpForm::Field> fields;
    std::string body;
    std::vector<HttpHeader> headers;
    double timeoutSeconds = 0.0;
    double at = 0.0;
  };

  ScriptedTransport() = default;

  // times < 0: unlimited.
  void Answer(std::string method, std::string urlPattern, ScriptedReply reply, int times = -1);
  void AnswerPost(std::string urlPattern, ScriptedReply reply, int times = -1) {
    Answer("POST", std::move(urlPattern), std::move(reply), times);
  }
  void AnswerGet(std::string urlPattern, ScriptedReply reply, int times = -1) {
    Answer("GET", std::move(urlPattern), std::move(reply), times);
  }

  void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }
  void AdvanceTime(double seconds) { manualTime_ += seconds; }
  double Now() const { return clock_ ? clock_() : manualTime_; }

  const std::vector<Sent>& SentRequests() const { return sent_; }
  std::size_t RunningCount() const { return running_.size(); }

  void Start(HttpRequest& request) override;
  void Cancel(HttpRequest& request) override;
  void Poll(std::vector<HttpRequest*>& finished) override;

 private:
  struct Rule {
    std::string method;
    std::string pattern;
    ScriptedReply reply;
    int remaining = -1;
  };
  struct Running {
    HttpRequest* request = nullptr;
    ScriptedReply reply;
    double startedAt = 0.0;
    int polls = 0;
  };

  const Rule* Match(const std::string& method, const std::string& url);

  std::vector<Rule> rules_;
  std::vector<Sent> sent_;
  std::vector<Running> running_;
  std::function<double()> clock_;
  double manualTime_ = 0.0;
};

}  // namespace engine
