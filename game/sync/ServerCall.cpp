/*
 * Sends one form post and carries it through to a single end. Load and Save both go through Make,
 * which numbers the call, registers it with SyncStatus and posts the form. The request's handler
 * runs Complete, which turns the outcome into a text or a failure. Finish then judges it, logs it,
 * closes the status entry and sets isDone_ last, so that a waiting routine does not see a
 * half-filled call.
 */
#include "game/sync/ServerCall.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"
#include "engine/net/Network.h"
#include "game/sync/SyncLog.h"

namespace game {

namespace {

struct CallState {
  int lastId = 0;
};

CallState& State() {
  return engine::Engine::CurrentService<CallState>();
}

// An owner that is merely disabled or inactive counts as gone, just like a destroyed one.
bool OwnerGone(const engine::Ref<engine::Component>& owner) {
  engine::Component* component = owner.Get();
  return component == nullptr || !component->IsActiveAndEnabled();
}

}  // namespace

std::string ServerCall::BaseUrl() {
  return engine::Network::Settings().gameServerBaseUrl;
}

int ServerCall::LastId() {
  return State().lastId;
}

// The owner is tested when the wrapper runs, not when it is made, since it may go away between a
// failure and the tap on retry. An empty retry stays empty so that others can tell there is
// nothing to offer.
std::function<void()> ServerCall::Guard(engine::Component* owner, std::function<void()> retry) {
  if (!retry) return {};
  engine::Ref<engine::Component> ref(owner);
  return [ref, retry = std::move(retry)] {
    if (!OwnerGone(ref)) retry();
  };
}

std::shared_ptr<ServerCall> ServerCall::Load(engine::Component* owner, const std::string& file,
                                             const engine::HttpForm& form, bool blocksInput,
                                             std::function<void()> retry) {
  return Make(owner, file, form, SyncStatus::Kind::Load, blocksInput, std::move(retry), {});
}

std::shared_ptr<ServerCall> ServerCall::Save(engine::Component* owner, const std::string& file,
                                             const engine::HttpForm& form, Accepted accepted) {
  // A save blocks input and carries no retry.
  return Make(owner, file, form, SyncStatus::Kind::Save, true, {}, std::move(accepted));
}

std::shared_ptr<ServerCall> ServerCall::Make(engine::Component* owner, const std::string& file,
                                             const engine::HttpForm& form, SyncStatus::Kind kind, bool blocksInput,
                                             std::function<void()> retry, Accepted accepted) {
  // Plain new, because make_shared cannot reach the private constructor.
  std::shared_ptr<ServerCall> call(new ServerCall());
  call->id_ = ++State().lastId;
  call->owner_ = owner;
  call->file_ = file;
  call->kind_ = kind;
  call->accepted_ = std::move(accepted);
  call->startedAt_ = engine::Time::RealtimeSinceStartup();
  // Begin comes before the post, so a post that throws at once already has an operation for Finish
  // to close.
  call->op_ = SyncStatus::Begin(kind, blocksInput, Guard(owner, std::move(retry)), owner);
  try {
    call->request_ =
        engine::Network::Http().PostForm(BaseUrl() + file, form, engine::HttpRequestOptions::Timeout(TimeoutSeconds));
    // The handler keeps the call alive until its answer is in, also when the caller is gone.
    call->request_->OnComplete([call](engine::HttpRequest& request) { call->Complete(request); });
  } catch (const std::exception& e) {
    call->Finish(e.what(), true);
  }
  return call;
}

void ServerCall::Complete(engine::HttpRequest& request) {
  if (isDone_) return;
  std::string failure;
  bool failed = false;
  try {
    if (request.Succeeded()) {
      text_ = request.Text();
    } else {
      failed = true;
      failure = std::string(engine::HttpResultName(request.Result())) + " " + request.Error();
    }
  } catch (const std::exception& e) {
    failed = true;
    failure = e.what();
  }
  Finish(failure, failed);
}

void ServerCall::Finish(const std::string& givenFailure, bool givenFailed) {
  std::exception_ptr error;
  try {
    const std::string answer = text_;
    std::string failure = givenFailure;
    bool failed = givenFailed;
    // A load needs a body; an empty answer to a save is left to accepted_ to judge.
    if (!failed && kind_ == SyncStatus::Kind::Load && answer.empty()) {
      failed = true;
      failure = "empty answer";
    }
    SyncStatus::Result result = SyncStatus::Result::Failed;
    if (!failed) {
      ok_ = true;
      // Rejected still leaves ok_ true and the text in place, as the server did answer. Without an
      // accepted_ the result is Ok.
      result = accepted_ && !accepted_(answer) ? SyncStatus::Result::Rejected : SyncStatus::Result::Ok;
    } else {
      ok_ = false;
      text_.clear();
    }
    const bool gone = OwnerGone(owner_);
    SyncLog::Call(id_, file_, kind_, request_.get(), engine::Time::RealtimeSinceStartup() - startedAt_, result, failure,
                  answer, gone);
    if (gone) {
      SyncStatus::Abandon(op_);
    } else {
      SyncStatus::End(op_, result);
    }
  } catch (...) {
    // Held back until the call is marked done; thrown on from here, it would leave a routine
    // waiting on isDone_ forever.
    error = std::current_exception();
  }
  // Also breaks the cycle in which the call holds the request and the request's handler holds the
  // call.
  request_.reset();
  isDone_ = true;
  if (error) std::rethrow_exception(error);
}

}  // namespace game
