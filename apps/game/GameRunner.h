#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "apps/game/RunnerOptions.h"

namespace runner {

// What one run ended with.
struct RunResult {
  int exitCode = 0;  // 0 done, 1 could not start (missing scene, content or script)
  bool boardShown = false;
  bool menuReached = false;  // a run from the intro arrived at "MainMenu"
  bool timedOut = false;
  double gameSeconds = 0.0;      // scaled game time simulated
  double unscaledSeconds = 0.0;  // unscaled game time simulated
  int frames = 0;
  std::vector<std::string> transcript;
  std::string transcriptHash;
  std::vector<std::string> scriptFailures;
  int errorsLogged = 0;
};

// Runs the game headless from the options: opens the data folder, loads the start scene, plays
// the input script and steps frames. Started at the fight scene, it writes the quick fight's
// selection first and runs until the results board shows its exit buttons. Started at the intro
// (the default), it runs until the main menu has been up for a second; without an input script
// it also stops at the results board of a fight. Either way the unscaled time limit ends it. Every transcript line goes
// to `echo` as it is made (nothing when empty). One engine per call; several calls may run one after another in a
// process.
RunResult RunGame(const RunnerOptions& options, const std::function<void(const std::string&)>& echo = {});

// The repository's content/ folder above the runner's own path (build/<preset>/bin/game), else
// "content".
std::string FindContent(const char* argv0);

}  // namespace runner
