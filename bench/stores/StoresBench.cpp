// Save-file store costs: tag writes (each one durable on disk when it returns) and cached
// reads (the game-mode file is read on every blow).
#include "engine/stores/SaveFileStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string MakeFolder() {
  char pattern[] = "/tmp/bench_stores_XXXXXX";
  return std::string(::mkdtemp(pattern)) + "/SaveFiles";
}

// 1,000 tag writes into one fighter file of 32 tags.
void BM_ThousandTagWrites(benchmark::State& state) {
  std::string folder = MakeFolder();
  engine::SaveFileStore store(folder);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      store.Save("Boxer.txt?tag=Tag" + std::to_string(i % 32), static_cast<float>(i));
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  std::filesystem::remove_all(std::filesystem::path(folder).parent_path());
}
BENCHMARK(BM_ThousandTagWrites)->Unit(benchmark::kMillisecond)->Iterations(3);

// 10,000 cached reads of the game mode and a fighter stat.
void BM_TenThousandCachedReads(benchmark::State& state) {
  std::string folder = MakeFolder();
  engine::SaveFileStore store(folder);
  store.Save("Current_GameMode.txt?tag=Name", "Career");
  store.Save("Boxer.txt?tag=Power", 120.0f);
  for (auto _ : state) {
    for (int i = 0; i < 5000; ++i) {
      benchmark::DoNotOptimize(store.LoadString("Current_GameMode.txt?tag=Name"));
      benchmark::DoNotOptimize(store.LoadFloat("Boxer.txt?tag=Power"));
    }
  }
  state.SetItemsProcessed(state.iterations() * 10000);
  std::filesystem::remove_all(std::filesystem::path(folder).parent_path());
}
BENCHMARK(BM_TenThousandCachedReads)->Unit(benchmark::kMillisecond);

}  // namespace
