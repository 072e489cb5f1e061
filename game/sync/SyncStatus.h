#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The outcome vocabulary of every server operation, and the one entry point through which
// operations reach the status indicator. Holds no state; a failing indicator never reaches
// the caller.
class SyncStatus {
 public:
  enum class Kind { Save = 0, Load = 1, Restore = 2 };
  enum class Result { Unknown = 0, Ok = 1, Created = 2, Failed = 3, Retrying = 4, Rejected = 5 };

  // One operation, created by Begin.
  struct Op {
    Kind kind = Kind::Save;
    bool blocksInput = false;
    std::function<void()> retry;
    engine::Ref<engine::Component> owner;
    bool hasOwner = false;

    // True only when an owner was given and has since been destroyed.
    bool OwnerGone() const { return hasOwner && owner.Get() == nullptr; }
  };
  using OpHandle = std::shared_ptr<Op>;

  static OpHandle Begin(Kind kind, bool blocksInput, std::function<void()> retry, engine::Component* owner);
  static void End(const OpHandle& op, Result result);
  static void Abandon(const OpHandle& op);
};

}  // namespace game
