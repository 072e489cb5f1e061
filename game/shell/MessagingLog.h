#pragma once

namespace game {

// The two messaging handlers of the analytics start-ups: each writes what arrived to the
// informational log (the token only redacted). Registered by Add, removed by Remove or with
// the owner.
class MessagingLog {
 public:
  MessagingLog() = default;
  MessagingLog(const MessagingLog&) = delete;
  MessagingLog& operator=(const MessagingLog&) = delete;
  ~MessagingLog() { Remove(); }

  void Add();
  void Remove();
  bool Added() const { return tokenHandler_ != 0; }

 private:
  int tokenHandler_ = 0;
  int messageHandler_ = 0;
};

}  // namespace game
