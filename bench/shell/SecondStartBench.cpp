// A second start of the app, headless: the intro cached, the first-launch fight done and the
// main menu visited once (its first-run grant and fighters made), as a player's folder is after
// the first session. The fixture makes that folder once and each timed run starts from a fresh
// copy of it. From a fresh engine over the data folder to "MainMenu" active and its first frame
// run, through both intros (`to_menu_ms`); and the runner's whole run to the menu, as the runner
// sees a second start, which also plays the menu's first second (`second_start_ms`).
#include <benchmark/benchmark.h>

#include "apps/game/GameRunner.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/FullScreenMovie.h"
#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "game/common/FirstFight.h"
#include "game/scenes/EmptyScene.h"
#include "game/scenes/IntroScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/ShellScenes.h"

namespace fs = std::filesystem;

namespace {

fs::path Content() {
  for (fs::path dir = fs::current_path(); !dir.empty(); dir = dir.parent_path()) {
    if (fs::is_directory(dir / "content" / "Scenes")) return dir / "content";
    if (dir == dir.parent_path()) break;
  }
  return "content";
}

// A data folder after a first start: the intro cached and the first-launch fight left.
std::string FirstStartFolder(const fs::path& content) {
  char pattern[] = "/tmp/bench_shell_XXXXXX";
  const std::string folder = ::mkdtemp(pattern);
  fs::create_directories(fs::path(folder) / "Movies");
  fs::copy_file(content / "Packed" / "Intro.mp4", fs::path(folder) / "Movies" / "Intro.mp4");
  engine::Engine engine;  // the stores live with an engine
  engine::Stores::Open(folder);
  game::FirstFight::Begin();
  game::FirstFight::Finish();
  engine::Stores::Close();
  return folder;
}

runner::RunnerOptions ToTheMenu(const fs::path& content, const std::string& folder) {
  runner::RunnerOptions o;
  o.dataDir = folder;
  o.contentDir = content.string();
  o.logLevel = engine::LogLevel::Error;
  o.inputFile = (content / "InputScripts" / "ToTheMenu.txt").string();
  return o;
}

// ... and after its first visit of the main menu, through the runner.
std::string SecondStartFolder(const fs::path& content) {
  const std::string folder = FirstStartFolder(content);
  if (!runner::RunGame(ToTheMenu(content, folder)).menuReached) return {};
  return folder;
}

// A fresh copy of the fixture's folder for one timed run.
class FolderCopy {
 public:
  explicit FolderCopy(const std::string& source) {
    char pattern[] = "/tmp/bench_shell_run_XXXXXX";
    path_ = ::mkdtemp(pattern);
    fs::copy(source, path_, fs::copy_options::recursive);
  }
  ~FolderCopy() { fs::remove_all(path_); }
  FolderCopy(const FolderCopy&) = delete;
  FolderCopy& operator=(const FolderCopy&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

void BM_SecondStartToMainMenu(benchmark::State& state) {
  const fs::path content = Content();
  const std::string fixture = SecondStartFolder(content);
  if (fixture.empty()) {
    state.SkipWithError("the fixture's first start did not reach the main menu");
    return;
  }
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  game::ShellScenes::Register();
  double gameSeconds = 0;
  double wallSeconds = 0;
  std::vector<std::unique_ptr<FolderCopy>> folders;  // removed after the timed runs
  for (auto _ : state) {
    state.PauseTiming();
    folders.push_back(std::make_unique<FolderCopy>(fixture));
    const FolderCopy& folder = *folders.back();
    engine::AppSettings settings = runner::RunnerOptions::Defaults();  // offline, as the runner
    settings.persistentDataPath = folder.Path();
    engine::AppSettings::Apply(settings);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    engine::Engine engine;
    engine::Network::Configure(engine::NetSettings::FromAppSettings(settings));
    engine::HeadlessDriver driver(engine);
    engine::Resources::SetContentRoot(content);
    engine::FullScreenMovie::SetPackedFolder((content / "Packed").string());
    engine::Stores::Open(folder.Path());
    engine::SceneManager::LoadScene(game::IntroScene::Name);
    const bool arrived =
        driver.StepUntil([] { return engine::SceneManager::ActiveSceneName() == game::MainMenuScene::Name; }, 30.0f);
    if (!arrived) state.SkipWithError("the second start did not reach the main menu");
    driver.StepFrame();  // the menu's first frame: its start calls
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds = engine::Time::GameTime();
    state.PauseTiming();
    engine.Quit();
    engine::Stores::Close();
    state.ResumeTiming();
  }
  folders.clear();
  state.counters["game_seconds"] = gameSeconds;
  state.counters["to_menu_ms"] = 1000.0 * wallSeconds / static_cast<double>(state.iterations());
  fs::remove_all(fixture);
}
BENCHMARK(BM_SecondStartToMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_SecondStartThroughTheRunner(benchmark::State& state) {
  const fs::path content = Content();
  const std::string fixture = SecondStartFolder(content);
  if (fixture.empty()) {
    state.SkipWithError("the fixture's first start did not reach the main menu");
    return;
  }
  std::vector<std::unique_ptr<FolderCopy>> folders;  // removed after the timed runs
  double wallSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    folders.push_back(std::make_unique<FolderCopy>(fixture));
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const runner::RunResult result = runner::RunGame(ToTheMenu(content, folders.back()->Path()));
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!result.menuReached) state.SkipWithError("the second start did not reach the main menu");
  }
  folders.clear();
  state.counters["second_start_ms"] = 1000.0 * wallSeconds / static_cast<double>(state.iterations());
  fs::remove_all(fixture);
}
BENCHMARK(BM_SecondStartThroughTheRunner)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
