// Cost of one frame of the engine core: frame calls on many components, and many live routines.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace {

class Spinner : public engine::Component {
 public:
  void FixedUpdate() override { ++fixedCalls; }
  void Update() override { angle += 1.0f; }
  void LateUpdate() override { angle *= 0.5f; }
  float angle = 0.0f;
  int fixedCalls = 0;
};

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

void BM_FrameWithComponents(benchmark::State& state) {
  engine::Engine engine;
  const int count = static_cast<int>(state.range(0));
  // Ten components per object, as a scene has several per object.
  for (int i = 0; i < count / 10; ++i) {
    engine::GameObject* object = engine::GameObject::Create("Object");
    for (int j = 0; j < 10; ++j) object->AddComponent<Spinner>();
  }
  engine.Step(1.0f / 60.0f);
  for (auto _ : state) engine.Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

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
