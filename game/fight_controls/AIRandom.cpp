/*
 * Adapts the engine's seeded Random to the AIRandom interface; each Game() call makes a new
 * wrapper without state, so the wrappers share the engine's draws.
 */
#include "game/fight_controls/AIRandom.h"

#include "engine/core/Random.h"

namespace game {

namespace {

class GameRandom : public AIRandom {
 public:
  int Range(int min, int max) override { return engine::Random::Range(min, max); }
  float Range(float min, float max) override { return engine::Random::Range(min, max); }
};

}  // namespace

std::shared_ptr<AIRandom> AIRandom::Game() {
  return std::make_shared<GameRandom>();
}

}  // namespace game
