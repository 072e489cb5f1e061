#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpForm.h"
#include "game/sync/SyncStatus.h"

namespace engine {
class HttpRequest;
}

namespace game {

// One form post to "varnok/<file>" on the game server, awaitable from a routine
// (`co_await call;` resumes once IsDone()). One attempt with a 15 s time-out; reports itself
// to the status hub and the sync log. The creating routine owns the call and reads ok() and
// text() after the wait; calls are never cancelled.
class ServerCall {
 public:
  using Accepted = std::function<bool(const std::string& answer)>;

  static constexpr int TimeoutSeconds = 15;

  // The game server's base address, ending in "varnok/" (the net settings).
  static std::string BaseUrl();

  static std::shared_ptr<ServerCall> Load(engine::Component* owner, const std::string& file,
                                          const engine::HttpForm& form, bool blocksInput,
                                          std::function<void()> retry = {});
  static std::shared_ptr<ServerCall> Save(engine::Component* owner, const std::string& file,
                                          const engine::HttpForm& form, Accepted accepted = {});
  // Runs retry only while the owner exists and is active and enabled; empty for an empty retry.
  static std::function<void()> Guard(engine::Component* owner, std::function<void()> retry);
  // Number of the last call made since start-up (per engine).
  static int LastId();

  int id() const { return id_; }
  const std::string& file() const { return file_; }
  SyncStatus::Kind kind() const { return kind_; }
  bool IsDone() const { return isDone_; }
  bool keepWaiting() const { return !isDone_; }
  bool ok() const { return ok_; }
  const std::string& text() const { return text_; }
  const SyncStatus::OpHandle& op() const { return op_; }

  ServerCall(const ServerCall&) = delete;
  ServerCall& operator=(const ServerCall&) = delete;

 private:
  ServerCall() = default;
  static std::shared_ptr<ServerCall> Make(engine::Component* owner, const std::string& file,
                                          const engine::HttpForm& form, SyncStatus::Kind kind, bool blocksInput,
                                          std::function<void()> retry, Accepted accepted);
  void Complete(engine::HttpRequest& request);
  void Finish(const std::string& failure, bool failed);

  int id_ = 0;
  std::string file_;
  SyncStatus::Kind kind_ = SyncStatus::Kind::Load;
  engine::Ref<engine::Component> owner_;
  Accepted accepted_;
  double startedAt_ = 0.0;
  SyncStatus::OpHandle op_;
  std::shared_ptr<engine::HttpRequest> request_;
  bool isDone_ = false;
  bool ok_ = false;
  std::string text_;
};

}  // namespace game
