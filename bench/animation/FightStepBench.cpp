// Two fighters' animators and colliders, stepped as the fight scene steps them: one fixed
// physics step and one animation update per 0.02 s frame.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/animation/TwoFighterScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace engine::bench {
namespace {

void BM_TwoFightersPerFixedStep(benchmark::State& state) {
  Engine engine;
  Random::InitState(1);
  TwoFighterScene scene;
  std::string error;
  if (!scene.Build(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    scene.Drive(frame++);
    engine.Step(0.02f);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TwoFightersPerFixedStep);

}  // namespace
}  // namespace engine::bench
