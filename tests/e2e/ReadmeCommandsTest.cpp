// The README's runner commands, run as written: `make run`'s command from the Makefile on a
// fresh folder, then every `build/release/bin/game` line of the README in order on the folder
// it left (a line that clears its own folder first gets a fresh one). Only the folder, the repository's relative paths
// and the server's port are put in place (the server of `make server` is played by one on a loopback port).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/game/GameRunner.h"
#include "apps/game/RunnerOptions.h"
#include "tests/e2e/support/LoopbackServer.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/TempDirectory.h"

namespace {

using e2e::Repository;

constexpr const char* kRunner = "build/release/bin/game ";

// The runner lines of a file: their words after the program's name.
std::vector<std::vector<std::string>> RunnerLines(const std::string& file) {
  std::ifstream in(Repository() + "/" + file);
  std::vector<std::vector<std::string>> lines;
  for (std::string line; std::getline(in, line);) {
    // "rm -rf FOLDER && build/release/bin/game ...": the run starts on a fresh folder.
    const std::size_t at = line.find(kRunner);
    const std::size_t start = line.find_first_not_of(" \t");
    if (at == std::string::npos || start == std::string::npos) continue;
    if (at != start && line.compare(start, 7, "rm -rf ") != 0) continue;
    std::istringstream words(line.substr(at + std::string(kRunner).size()));
    std::vector<std::string> args;
    for (std::string word; words >> word;) args.push_back(word);
    lines.push_back(args);
  }
  return lines;
}

TEST(ReadmeCommandsTest, EveryCommandRunsAsWrittenAfterMakeRun) {
  const auto makeRun = RunnerLines("Makefile");
  ASSERT_EQ(makeRun.size(), 1u) << "the Makefile's run target runs the runner once";
  const auto readme = RunnerLines("README.md");
  ASSERT_GE(readme.size(), 4u);

  engine::TempDirectory tmp;
  std::filesystem::create_directories(tmp.Path() / "server");
  e2e::LoopbackServer server((tmp.Path() / "server").string());
  ASSERT_TRUE(server.Running()) << server.Output();
  std::vector<std::vector<std::string>> commands = makeRun;
  commands.insert(commands.end(), readme.begin(), readme.end());
  for (std::vector<std::string> args : commands) {
    std::string shown;
    for (std::string& arg : args) {
      shown += arg + " ";
      if (arg.rfind("build/", 0) == 0 && arg.ends_with("-data")) arg = (tmp.Path() / arg.substr(6)).string();
      if (arg.rfind("content/", 0) == 0) arg = Repository() + "/" + arg;
      if (arg == "http://127.0.0.1:8080") arg = "http://127.0.0.1:" + std::to_string(server.Port());
    }
    runner::ParsedOptions parsed = runner::ParseRunnerOptions(args);
    ASSERT_TRUE(parsed.options) << shown << ": " << parsed.error;
    runner::RunnerOptions o = *parsed.options;
    o.contentDir = Repository() + "/content";
    o.logLevel = engine::LogLevel::Error;
    const runner::RunResult r = runner::RunGame(o);
    EXPECT_EQ(r.exitCode, runner::ExitPlayed) << shown << "\n" << e2e::All(r.scriptFailures) << e2e::All(r.transcript);
    EXPECT_TRUE(r.scriptFailures.empty()) << shown;
  }
}

}  // namespace
