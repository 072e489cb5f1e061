#include "apps/game/GameRunner.h"

#include <filesystem>
#include <memory>

#include "apps/game/FightObserver.h"
#include "engine/audio/FullScreenMovie.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/UtcClock.h"
#include "engine/input/InputRuntime.h"
#include "engine/input/InputScript.h"
#include "engine/net/Network.h"
#include "engine/render/NetworkImages.h"
#include "engine/stores/AppSettings.h"
#include "engine/stores/Stores.h"
#include "engine/ui/UiRuntime.h"
#include "game/common/GameModeFile.h"
#include "game/presentation/Transcript.h"
#include "game/scenes/MMA_GameScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/ShellScenes.h"

namespace runner {

namespace {

// The quick fight's selection, written as the selection scene writes it.
void WriteQuickFight(const RunnerOptions& o) {
  game::GameModeFile::Write("QuickFight");
  engine::PreferenceStore& prefs = engine::Stores::Prefs();
  prefs.SetString("Player1", o.fighter);
  prefs.SetString("Player2", o.opponent);
  prefs.SetString("Map", o.arena);
  engine::Stores::FlushAll();
}

void ApplyServer(const RunnerOptions& o) {
  engine::NetSettings& net = engine::Network::Settings();
  if (o.serverUrl.empty()) {
    net.reachability = engine::Reachability::NotReachable;
    net.pingAnswers = false;
    net.contentHostUrl.clear();  // no content host: the intro's download fails at once
    return;
  }
  std::string base = o.serverUrl;
  if (base.back() != '/') base += '/';
  net.gameServerBaseUrl = base + "varnok/";
  net.contentHostUrl = base;
}

bool FighterExists(const std::string& name) {
  // Names become file names: plain roster names only.
  if (name.find_first_of("/\\.") != std::string::npos) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(engine::Resources::ContentRoot() / "Fighters" / (name + ".json"), ec);
}

// Shown: the board object named "WinBoard" is active.
bool BoardShown() {
  engine::GameObject* board = engine::GameObject::Find("WinBoard");
  return board != nullptr && board->ActiveInHierarchy();
}

}  // namespace

std::string FindContent(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::weakly_canonical(std::filesystem::path(argv0), ec);
  for (std::filesystem::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    if (std::filesystem::is_directory(dir / "content", ec)) return (dir / "content").string();
    if (dir == dir.parent_path()) break;
  }
  return "content";
}

RunResult RunGame(const RunnerOptions& options, const std::function<void(const std::string&)>& echo) {
  RunResult result;
  engine::Log::SetConsoleLevel(options.logLevel);
  int errorListener = engine::Log::AddListener([&result](const engine::LogEntry& entry) {
    if (entry.level == engine::LogLevel::Error) ++result.errorsLogged;
  });
  auto finish = [&](int code) {
    engine::Log::RemoveListener(errorListener);
    result.exitCode = code;
    return result;
  };
  auto refuse = [&](const std::string& message) {
    std::fprintf(stderr, "game: %s\n", message.c_str());
    return finish(1);
  };

  engine::InputScript script;
  if (!options.inputFile.empty()) {
    std::string error;
    if (!engine::InputScript::Load(options.inputFile, script, error)) return refuse(error);
  }

  engine::Engine engine;
  engine::HeadlessDriver driver(engine);
  engine::Random::InitState(options.seed);
  engine::Time::SetTimeScale(1.0f);
  engine::UtcClock::StartAt(engine::UtcClock::TimePoint(std::chrono::seconds(options.startUtc)));
  engine::UtcClock::SetLocalOffset(std::chrono::seconds(0));
  engine::Resources::SetContentRoot(options.contentDir.empty() ? "content" : options.contentDir);
  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  if (ec) return refuse("cannot make the data folder '" + options.dataDir + "': " + ec.message());
  engine::AppSettings settings = engine::AppSettings::Current();
  settings.persistentDataPath = options.dataDir;
  engine::AppSettings::Apply(settings);
  engine::Stores::Open(options.dataDir);
  engine::NetworkImages::Install();
  engine::FullScreenMovie::SetPackedFolder(
      (std::filesystem::path(engine::Resources::ContentRoot()) / "Packed").string());
  ApplyServer(options);

  game::Transcript& transcript = game::Transcript::Current();
  transcript.Clear();
  if (echo) transcript.SetEcho(echo);
  int loaded = engine::SceneManager::AddSceneLoadedListener(
      [&transcript](const engine::Scene& scene, engine::LoadSceneMode) { transcript.Add("Scene: " + scene.name); });

  if (!engine::SceneManager::IsSceneInBuild(game::MMA_GameScene::Name)) {
    game::ShellScenes::Register();
    game::MMA_GameScene::Register();
  }
  if (!engine::SceneManager::IsSceneInBuild(options.scene)) {
    engine::SceneManager::RemoveSceneLoadedListener(loaded);
    engine::Stores::Close();
    return refuse("no scene named \"" + options.scene + "\"");
  }
  // From the fight scene the run is a quick fight at once; from the intro the game decides.
  const bool quickFight = options.scene == game::MMA_GameScene::Name;
  if (quickFight) {
    for (const std::string* name : {&options.fighter, &options.opponent}) {
      if (!FighterExists(*name)) {
        engine::SceneManager::RemoveSceneLoadedListener(loaded);
        engine::Stores::Close();
        return refuse("no roster fighter named \"" + *name + "\"");
      }
    }
    WriteQuickFight(options);
  }
  const bool toTheMenu = !quickFight && !options.inputFile.empty();

  engine::SceneManager::LoadScene(options.scene);
  if (!options.inputFile.empty()) engine::UiRuntime::Ensure().PlayInputScript(std::move(script));

  const double limit = options.maxGameSeconds;
  FightObserver observer;
  auto step = [&] {
    driver.StepFrame();
    observer.Frame();
  };
  double menuSince = -1.0;
  while (toTheMenu || !BoardShown()) {
    if (engine::Time::UnscaledTime() >= limit) {
      result.timedOut = true;
      transcript.Add("Stopped: the time limit of " + engine::Log::Format("{0}", limit) + " s passed");
      break;
    }
    if (!quickFight && engine::SceneManager::ActiveSceneName() == game::MainMenuScene::Name) {
      // The menu's first second: its start-up and its pop-ups.
      if (menuSince < 0.0) menuSince = engine::Time::UnscaledTime();
      if (engine::Time::UnscaledTime() - menuSince >= 1.0) {
        result.menuReached = true;
        break;
      }
    }
    step();
  }
  if (!result.timedOut && !result.menuReached) {
    // The board's reveal runs to its last step (the exit buttons), then the run ends.
    const std::size_t shown = transcript.Lines().size();
    for (int frame = 0; frame < 60 * 15; ++frame) {
      step();
      const auto& lines = transcript.Lines();
      if (lines.size() > shown && lines.back().ends_with("Board: exit buttons shown")) break;
    }
    result.boardShown = true;
  }

  result.gameSeconds = engine::Time::GameTime();
  result.unscaledSeconds = engine::Time::UnscaledTime();
  result.frames = engine::Time::FrameCount();
  if (const engine::InputScriptPlayer* player = engine::InputRuntime::Current().Player()) {
    result.scriptFailures = player->Failures();
  }
  result.transcript = transcript.Lines();
  result.transcriptHash = transcript.Hash();
  engine::SceneManager::RemoveSceneLoadedListener(loaded);
  transcript.SetEcho({});
  engine::Stores::FlushAll();
  engine.Quit();
  engine::Stores::Close();
  return finish(0);
}

}  // namespace runner
