// Cost of one frame of the engine core: frame calls on many components, and many live routines.
// The frame with components runs beside its baseline: a plain loop of the same virtual calls over
// as many heap objects, with the same fixed steps; its "x_baseline" counter is the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/core/PlainCalls.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace {

// The three frame calls of the benchmark, on a component or on the baseline's plain object.
template <class Base>
class SpinnerOn : public Base {
 public:
  void FixedUpdate() override { ++fixedCalls; }
  void Update() override { angle += 1.0f; }
  void LateUpdate() override { angle *= 0.5f; }
  float angle = 0.0f;
  int fixedCalls = 0;
};

using Spinner = SpinnerOn<engine::Component>;

class Waiter : public engine::Component {
 public:
  int resumes = 0;
  engine::Routine Loop() {
    for (;;) {
      ++resumes;
      co_await engine::NextFrame();
    }
  }
};

using PlainSpinner = SpinnerOn<corebench::PlainBase>;
static_assert(sizeof(PlainSpinner) == sizeof(Spinner));

corebench::Baseline MakeBaseline(int count) {
  std::vector<std::unique_ptr<corebench::PlainBase>> objects;
  for (int i = 0; i < count; ++i) objects.push_back(std::make_unique<PlainSpinner>());
  return corebench::Baseline(std::move(objects));
}

// The frame and its baseline take turns, one frame each, so that both see the same load of a
// shared machine; the benchmark's time is the engine frame's, x_baseline the ratio of the two
// totals.
void BM_FrameWithComponents(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  engine::Engine engine;
  const int count = static_cast<int>(state.range(0));
  // Ten components per object, as a scene has several per object.
  for (int i = 0; i < count / 10; ++i) {
    engine::GameObject* object = engine::GameObject::Create("Object");
    for (int j = 0; j < 10; ++j) object->AddComponent<Spinner>();
  }
  corebench::Baseline baseline = MakeBaseline(count);
  engine.Step(1.0f / 60.0f);
  baseline.Frame(1.0 / 60.0);
  Clock::duration frames{};
  Clock::duration baselineFrames{};
  for (auto _ : state) {
    const auto start = Clock::now();
    engine.Step(1.0f / 60.0f);
    const auto stepped = Clock::now();
    baseline.Frame(1.0 / 60.0);
    const auto end = Clock::now();
    frames += stepped - start;
    baselineFrames += end - stepped;
    state.SetIterationTime(std::chrono::duration<double>(stepped - start).count());
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["x_baseline"] =
      std::chrono::duration<double>(frames).count() / std::chrono::duration<double>(baselineFrames).count();
}
BENCHMARK(BM_FrameWithComponents)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PlainVirtualCallsBaseline(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  corebench::Baseline baseline = MakeBaseline(count);
  baseline.Frame(1.0 / 60.0);
  for (auto _ : state) baseline.Frame(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlainVirtualCallsBaseline)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithRoutines(benchmark::State& state) {
  engine::Engine engine;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Loop());
  }
  engine.Step(1.0f / 60.0f);
  for (auto _ : state) engine.Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
