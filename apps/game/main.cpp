// The game runner, headless: plays the game from a start scene with a timed input script and
// prints what a player would see. `game --help` lists the options.

#include <cstdio>
#include <string>
#include <vector>

#include "apps/game/GameRunner.h"
#include "apps/game/RunnerOptions.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  runner::ParsedOptions parsed = runner::ParseRunnerOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), runner::Usage(runner::SceneChoices()).c_str());
    return 2;
  }
  runner::RunnerOptions options = *parsed.options;
  if (options.help) {
    std::fputs(runner::Usage(runner::SceneChoices()).c_str(), stdout);
    return 0;
  }
  if (options.contentDir.empty()) options.contentDir = runner::FindContent(argv[0]);
  runner::RunResult result = runner::RunGame(options, [](const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  });
  if (!result.refusal.empty()) return result.exitCode;
  std::printf("Transcript hash: %s\n", result.transcriptHash.c_str());
  if (!result.scriptFailures.empty()) {
    std::fprintf(stderr, "game: %zu script line(s) failed, the first: %s\n", result.scriptFailures.size(),
                 result.scriptFailures.front().c_str());
  }
  if (result.exitCode == runner::ExitTimeLimit) {
    std::fprintf(stderr, "game: stopped by --max-game-seconds before the run ended\n");
  }
  return result.exitCode;
}
