/*
 * Stages the search in a routine: Start draws GetTime before launching Search, which waits on it.
 * A missing text or creator is skipped without stopping the sequence.
 */
#include "game/multiplayer/FakeMultiplayer.h"

#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "game/multiplayer/UploadDBMultiplayer.h"

namespace game {

void FakeMultiplayer::Start() {
  GetTime = engine::Random::Range(MinDelay, MaxDelay);
  StartRoutine(Search());
}

engine::Routine FakeMultiplayer::Search() {
  co_await engine::WaitForSeconds(GetTime);
  if (opponentFoundText) opponentFoundText->SetActive(true);
  co_await engine::WaitForSeconds(FoundSeconds);
  if (auto* creator = GetComponent<UploadDBMultiplayer>()) creator->SetEnabled(true);
}

}  // namespace game
