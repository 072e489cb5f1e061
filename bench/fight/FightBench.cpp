// A whole seeded five-round quick fight, headless: the demo input script plays the player, the
// computer its own code. Reports game seconds simulated per wall second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "apps/game/GameRunner.h"
#include "engine/core/Log.h"

namespace {

std::string Repository() {
  const char* root = std::getenv("PROJECT_SOURCE_DIR");
  return root != nullptr ? root : ".";
}

void BM_WholeFight(benchmark::State& state) {
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  for (auto _ : state) {
    // One folder per process: runs side by side (two builds compared) must not share saves.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("bench_fight_data-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    runner::RunnerOptions o;
    o.dataDir = data.string();
    o.scene = "MMA_GameScene";
    o.contentDir = Repository() + "/content";
    o.inputFile = Repository() + "/content/InputScripts/QuickFight.txt";
    o.seed = 1;
    o.logLevel = engine::LogLevel::Error;
    const auto start = std::chrono::steady_clock::now();
    runner::RunResult result = runner::RunGame(o);
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds += result.unscaledSeconds;
    std::filesystem::remove_all(data);
    if (!result.boardShown) state.SkipWithError("the fight did not reach the results board");
  }
  state.counters["game_s_per_wall_s"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
}

BENCHMARK(BM_WholeFight)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
