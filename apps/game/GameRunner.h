#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "apps/game/RunnerOptions.h"

namespace runner {

// The runner's exit codes.
enum RunnerExit : int {
  ExitPlayed = 0,        // the script played out and the run ended where it led
  ExitFailed = 1,        // the system refused (the data folder cannot be made)
  ExitRefused = 2,       // a bad option, script, scene, name or content folder, or a data folder in use
  ExitScriptFailed = 3,  // a script line failed (a button not found, a wait that timed out)
  ExitTimeLimit = 4,     // --max-game-seconds ended the run
};

// What one run ended with.
struct RunResult {
  int exitCode = ExitPlayed;
  std::string refusal;       // why the run did not start (printed as "game: ..."), empty when it ran
  bool boardShown = false;   // the results board was up at some frame
  bool menuReached = false;  // the run ended in "MainMenu"
  bool timedOut = false;
  double gameSeconds = 0.0;      // scaled game time simulated
  double unscaledSeconds = 0.0;  // unscaled game time simulated
  int frames = 0;
  std::vector<std::string> transcript;
  std::string transcriptHash;
  std::vector<std::string> scriptFailures;
  int errorsLogged = 0;
  std::uint64_t requestsSent = 0;  // HTTP requests that went out (none offline)
};

// Runs the game headless from the options: opens the data folder, loads the start scene, plays
// the input script and steps frames. Started at the fight scene, it writes the quick fight's
// selection first. The run ends once the input script has played out (at once without one), no
// scene router is changing scenes and the last scene loaded has been up for a second; or when
// the unscaled time limit passes. Every transcript line goes to `echo` as it is made (nothing
// when empty). One engine per call; several calls may run one after another in a process.
RunResult RunGame(const RunnerOptions& options, const std::function<void(const std::string&)>& echo = {});

// Registers the game's scenes with the scene manager (once per process).
void RegisterScenes();
// "CharacterScene, EmptyScene, ...": the scenes --scene takes, sorted.
std::string SceneChoices();

// The repository's content/ folder above the runner's own path (build/<preset>/bin/game), else
// "content".
std::string FindContent(const char* argv0);

}  // namespace runner
