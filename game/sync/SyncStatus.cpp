/*
 * Passes the beginning, end and abandonment of a server operation to the status indicator, and
 * turns whatever the indicator throws into a logged warning so that the operation itself goes on.
 */
#include "game/sync/SyncStatus.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/sync/SyncIndicator.h"

namespace game {

namespace {

template <class F>
void Shielded(const char* prefix, F&& handOver) {
  try {
    handOver();
  } catch (const std::exception& e) {
    engine::Log::Warning("{0}{1}", prefix, e.what());
  } catch (...) {
    engine::Log::Warning("{0}unknown exception", prefix);
  }
}

}  // namespace

SyncStatus::OpHandle SyncStatus::Begin(Kind kind, bool blocksInput, std::function<void()> retry,
                                       engine::Component* owner) {
  // Built before the indicator is asked, so the caller gets a handle even when there is no
  // indicator or it throws. hasOwner is kept apart from the reference because OwnerGone must tell
  // an owner never given from one since destroyed.
  auto op = std::make_shared<Op>();
  op->kind = kind;
  op->blocksInput = blocksInput;
  op->retry = std::move(retry);
  op->owner = owner;
  op->hasOwner = owner != nullptr;
  Shielded("SyncStatus.Begin: ", [&] {
    if (SyncIndicator* indicator = SyncIndicator::Get()) indicator->OnBegin(op);
  });
  return op;
}

void SyncStatus::End(const OpHandle& op, Result result) {
  if (op == nullptr) return;
  Shielded("SyncStatus.End: ", [&] {
    if (SyncIndicator* indicator = SyncIndicator::Current()) indicator->OnEnd(op, result);
  });
}

void SyncStatus::Abandon(const OpHandle& op) {
  if (op == nullptr) return;
  Shielded("SyncStatus.Abandon: ", [&] {
    if (SyncIndicator* indicator = SyncIndicator::Current()) indicator->OnAbandon(op);
  });
}

}  // namespace game
