/*
 * Start launches a single routine that draws, plays and waits for as long as the list has entries.
 */
#include "game/shell/RandomExplosions.h"

#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void RandomExplosions::Start() {
  if (!explosions.empty()) StartRoutine(Explode());
}

engine::Routine RandomExplosions::Explode() {
  co_await engine::WaitForSeconds(1.0f);
  while (!explosions.empty()) {
    // The upper bound is excluded: 3 entries give index 0, 1 or 2. An empty reference still uses
    // up its turn and the wait.
    const int index = engine::Random::Range(0, static_cast<int>(explosions.size()));
    if (engine::GameObject* explosion = explosions[static_cast<std::size_t>(index)].Get()) {
      if (!explosion->ActiveInHierarchy()) explosion->SetActive(true);
      if (auto* particles = explosion->GetComponent<engine::ParticleSystem>()) particles->Play();
    }
    co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(1, 4)));
  }
}

}  // namespace game
