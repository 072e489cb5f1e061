#include "apps/game/GameRunner.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "apps/game/ChallengeObserver.h"
#include "apps/game/CustomizationObserver.h"
#include "apps/game/DataFolderLock.h"
#include "apps/game/DownloadObserver.h"
#include "apps/game/FightObserver.h"
#include "apps/game/JourneyObserver.h"
#include "apps/game/ModeScreensObserver.h"
#include "apps/game/MoveShopObserver.h"
#include "apps/game/SelectionObserver.h"
#include "apps/game/StartChecks.h"
#include "apps/game/SyncObserver.h"
#include "engine/audio/FullScreenMovie.h"
#include "engine/audio/MoviePlayback.h"
#include "engine/core/AppSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/UtcClock.h"
#include "engine/data/Culture.h"
#include "engine/input/InputRuntime.h"
#include "engine/input/InputScript.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Network.h"
#include "engine/net/WallClockDriver.h"
#include "engine/render/NetworkImages.h"
#include "engine/stores/DurableWriteFault.h"
#include "engine/stores/Stores.h"
#include "engine/ui/UiRuntime.h"
#include "game/common/GameModeFile.h"
#include "game/common/Transcript.h"
#include "game/presentation/Arena_Script.h"
#include "game/scenes/MMA_GameScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/ShellScenes.h"
#include "game/shell/LoadLevel.h"

namespace runner {

namespace {

constexpr double kSettleSeconds = 1.0;

// The quick fight's selection, written as the selection scene writes it; a brawling place makes
// it a quick brawl.
void WriteQuickFight(const RunnerOptions& o) {
  const std::vector<std::string> brawling = game::Arena_Script::MapKeys(true);
  const bool brawl = std::find(brawling.begin(), brawling.end(), o.arena) != brawling.end();
  game::GameModeFile::Write(brawl ? "QuickBrawl" : "QuickFight");
  engine::PreferenceStore& prefs = engine::Stores::Prefs();
  prefs.SetString("Player1", o.fighter);
  prefs.SetString("Player2", o.opponent);
  prefs.SetString("Map", o.arena);
  engine::Stores::FlushAll();
}

// Shown: the board object named "WinBoard" is active.
bool BoardShown() {
  engine::GameObject* board = engine::GameObject::Find("WinBoard");
  return board != nullptr && board->ActiveInHierarchy();
}

// The run is over: the input script (if any) has played out, no router is changing scenes, and
// the last scene loaded has been up for a second (its start-up, its pop-ups); without a script,
// no request is out either and the last full-screen movie ended a second ago.
bool PlayedOut(double sceneSince, int sceneLoads) {
  if (sceneLoads == 0) return false;
  const engine::InputScriptPlayer* player = engine::InputRuntime::Current().Player();
  if (player != nullptr && !player->Finished()) return false;
  for (const game::LoadLevel* router : engine::Object::FindObjectsOfType<game::LoadLevel>(true)) {
    if (router->Loading()) return false;
  }
  // Without a script the downloads land first (a script waits for what it needs itself).
  if (player == nullptr && engine::Network::Http().RunningCount() > 0) return false;
  return engine::Time::UnscaledTime() - sceneSince >= kSettleSeconds;
}

bool MoviePlaying() {
  for (const auto& movie : engine::FullScreenMovie::History()) {
    if (!movie->IsDone()) return true;
  }
  return false;
}

}  // namespace

void RegisterScenes() {
  if (engine::SceneManager::IsSceneInBuild(game::MMA_GameScene::Name)) return;
  game::ShellScenes::Register();
  game::MMA_GameScene::Register();
}

std::string SceneChoices() {
  RegisterScenes();
  std::string all;
  for (const std::string& name : engine::SceneManager::ScenesInBuild()) all += (all.empty() ? "" : ", ") + name;
  return all;
}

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
  auto refuse = [&](const std::string& message, int code) {
    result.refusal = message;
    std::fprintf(stderr, "game: %s\n", message.c_str());
    return finish(code);
  };

  engine::InputScript script;
  if (!options.inputFile.empty()) {
    std::string error;
    if (!engine::InputScript::Load(options.inputFile, script, error)) return refuse(error, ExitRefused);
  }
  RunnerOptions checked = options;
  if (checked.contentDir.empty()) checked.contentDir = "content";

  engine::Engine engine;
  if (options.abortAtWrite) engine::DurableWriteFault::Current().Arm(*options.abortAtWrite);
  if (!options.snapshotWrites.empty()) {
    engine::DurableWriteFault::Current().SnapshotInto(options.dataDir, options.snapshotWrites);
  }
  // The settings of the run, handed out once: the content folder to the resources (the content's
  // generated pictures are listed from it when the scenes register), the addresses to the network
  // (no game server: offline, nothing is sent), the separator to the device culture.
  engine::Resources::SetContentRoot(checked.contentDir);
  engine::AppSettings settings = options.app;
  settings.persistentDataPath = options.dataDir;
  engine::AppSettings::Apply(settings);
  engine::Culture::SetDecimalSeparator(settings.decimalSeparator);
  engine::Network::Configure(engine::NetSettings::FromAppSettings(settings));
  RegisterScenes();
  if (!engine::SceneManager::IsSceneInBuild(checked.scene)) {
    return refuse("no scene named '" + checked.scene + "' (--scene takes one of: " + SceneChoices() + ")", ExitRefused);
  }
  // Nothing is written before the content and the names are known to be there.
  if (const std::string problem = StartChecks::Check(checked); !problem.empty()) {
    return refuse(problem, ExitRefused);
  }

  // While a request is out, frames keep to the wall clock: a script meets a stalled server as a
  // player would (its wait ends when the answer or the time-out comes).
  engine::WallClockDriver driver(engine);
  engine::Random::InitState(options.seed);
  engine::Time::SetTimeScale(1.0f);
  engine::UtcClock::StartAt(engine::UtcClock::TimePoint(std::chrono::seconds(options.startUtc)));
  engine::UtcClock::SetLocalOffset(std::chrono::seconds(0));
  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  if (ec) return refuse("cannot make the data folder '" + options.dataDir + "': " + ec.message(), ExitFailed);
  DataFolderLock lock(options.dataDir);
  if (!lock.Held()) return refuse(lock.Error(), ExitRefused);
  engine::Stores::Open(options.dataDir);
  engine::NetworkImages::Install();
  engine::FullScreenMovie::SetPackedFolder(
      (std::filesystem::path(engine::Resources::ContentRoot()) / "Packed").string());

  game::Transcript& transcript = game::Transcript::Current();
  transcript.Clear();
  if (echo) transcript.SetEcho(echo);
  int loaded = engine::SceneManager::AddSceneLoadedListener(
      [&transcript](const engine::Scene& scene, engine::LoadSceneMode) { transcript.Add("Scene: " + scene.name); });

  // From the fight scene the run is a quick fight at once; from the intro the game decides.
  const bool quickFight = options.scene == game::MMA_GameScene::Name;
  if (quickFight) WriteQuickFight(options);
  double sceneSince = 0.0;  // unscaled time of the last scene load
  int sceneLoads = 0;
  SelectionObserver selection;
  CustomizationObserver customization;
  MoveShopObserver moveShop;
  JourneyObserver journey;
  int settled = engine::SceneManager::AddSceneLoadedListener([&](const engine::Scene&, engine::LoadSceneMode) {
    sceneSince = engine::Time::UnscaledTime();
    ++sceneLoads;
    selection.SceneLoaded();
    customization.SceneLoaded();
    moveShop.SceneLoaded();
  });
  engine::SceneManager::LoadScene(options.scene);
  if (!options.inputFile.empty()) engine::UiRuntime::Ensure().PlayInputScript(std::move(script));

  const double limit = options.maxGameSeconds;
  FightObserver observer;
  SyncObserver sync;
  ModeScreensObserver modeScreens;
  DownloadObserver downloads;
  ChallengeObserver challenges;
  while (!PlayedOut(sceneSince, sceneLoads)) {
    if (engine::Time::UnscaledTime() >= limit) {
      result.timedOut = true;
      transcript.Add("Stopped: the time limit of " + engine::Log::Format("{0}", limit) + " s passed");
      break;
    }
    driver.StepFrame();
    // Without a script, what follows a full-screen movie (the intro's) counts as a new scene.
    if (options.inputFile.empty() && MoviePlaying()) sceneSince = engine::Time::UnscaledTime();
    observer.Frame();
    selection.Frame();
    sync.Frame();
    modeScreens.Frame();
    challenges.Frame();
    customization.Frame();
    downloads.Frame();
    moveShop.Frame();
    result.boardShown = result.boardShown || BoardShown();
  }
  result.menuReached = engine::SceneManager::ActiveSceneName() == game::MainMenuScene::Name;
  engine::SceneManager::RemoveSceneLoadedListener(settled);

  result.gameSeconds = engine::Time::GameTime();
  result.unscaledSeconds = engine::Time::UnscaledTime();
  result.frames = engine::Time::FrameCount();
  result.requestsSent = engine::Network::Http().SentCount();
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
  if (result.timedOut) return finish(ExitTimeLimit);
  if (!result.scriptFailures.empty()) return finish(ExitScriptFailed);
  return finish(ExitPlayed);
}

}  // namespace runner
