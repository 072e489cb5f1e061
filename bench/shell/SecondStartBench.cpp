// A second start of the app, headless: the intro cached, the first-launch fight done. From a
// fresh engine over the data folder to "MainMenu" active, through both intros; and the same
// through the runner, which also plays the menu's first second.
#include <benchmark/benchmark.h>

#include "apps/game/GameRunner.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/FullScreenMovie.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/stores/AppSettings.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "game/scenes/EmptyScene.h"
#include "game/scenes/IntroScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/ShellScenes.h"
#include "game/shell/FirstFight.h"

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
std::string SecondStartFolder(const fs::path& content) {
  char pattern[] = "/tmp/bench_shell_XXXXXX";
  const std::string folder = ::mkdtemp(pattern);
  fs::create_directories(fs::path(folder) / "Movies");
  fs::copy_file(content / "Packed" / "Intro.mp4", fs::path(folder) / "Movies" / "Intro.mp4");
  engine::Stores::Open(folder);
  game::FirstFight::Begin();
  game::FirstFight::Finish();
  engine::Stores::Close();
  return folder;
}

void BM_SecondStartToMainMenu(benchmark::State& state) {
  const fs::path content = Content();
  const std::string folder = SecondStartFolder(content);
  engine::AppSettings settings = engine::AppSettings::Current();
  settings.persistentDataPath = folder;
  settings.contentHostUrl.clear();
  engine::AppSettings::Apply(settings);
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  game::ShellScenes::Register();
  double gameSeconds = 0;
  for (auto _ : state) {
    engine::Engine engine;
    engine::HeadlessDriver driver(engine);
    engine::Resources::SetContentRoot(content);
    engine::FullScreenMovie::SetPackedFolder((content / "Packed").string());
    engine::Stores::Open(folder);
    engine::SceneManager::LoadScene(game::IntroScene::Name);
    const bool arrived =
        driver.StepUntil([] { return engine::SceneManager::ActiveSceneName() == game::MainMenuScene::Name; }, 30.0f);
    if (!arrived) state.SkipWithError("the second start did not reach the main menu");
    driver.StepFrame();  // the menu's first frame: its start calls
    gameSeconds = engine::Time::GameTime();
    engine.Quit();
    engine::Stores::Close();
  }
  state.counters["game_seconds"] = gameSeconds;
  fs::remove_all(folder);
}
BENCHMARK(BM_SecondStartToMainMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SecondStartThroughTheRunner(benchmark::State& state) {
  const fs::path content = Content();
  const std::string folder = SecondStartFolder(content);
  runner::RunnerOptions o;
  o.dataDir = folder;
  o.contentDir = content.string();
  o.logLevel = engine::LogLevel::Error;
  o.inputFile = (content / "InputScripts" / "ToTheMenu.txt").string();
  for (auto _ : state) {
    const runner::RunResult result = runner::RunGame(o);
    if (!result.menuReached) state.SkipWithError("the second start did not reach the main menu");
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_SecondStartThroughTheRunner)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
