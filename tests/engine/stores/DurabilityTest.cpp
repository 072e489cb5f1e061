#include "engine/core/LogCapture.h"
#include "engine/stores/SaveFileStore.h"

#include "tests/engine/stores/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>

extern char** environ;

namespace engine {
namespace {

// Starts the writer, lets it run a random while after its first report, kills it with
// SIGKILL and returns the last value it reported (-1 when it reported none, none when it
// did not report within 5 s).
std::optional<long> RunAndKill(const std::string& folder, std::mt19937& random) {
  int pipeFds[2];
  EXPECT_EQ(::pipe(pipeFds), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  std::string program = DURABILITY_WRITER;
  char* args[] = {program.data(), const_cast<char*>(folder.c_str()), nullptr};
  pid_t child = 0;
  int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  EXPECT_EQ(spawned, 0);

  std::string output;
  char buffer[4096];
  auto readSome = [&](int timeoutMs) {
    pollfd fd{pipeFds[0], POLLIN, 0};
    if (::poll(&fd, 1, timeoutMs) > 0) {
      ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
      if (n > 0) {
        output.append(buffer, static_cast<std::size_t>(n));
        return true;
      }
    }
    return false;
  };
  // Wait (bounded) for the first report, then kill at a random moment.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (output.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
    readSome(100);
  }
  bool started = output.find('\n') != std::string::npos;
  std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 15000)(random)));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  while (readSome(0)) {
  }
  ::close(pipeFds[0]);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself";

  if (!started) {
    return std::nullopt;
  }
  std::size_t end = output.rfind('\n');
  if (end == std::string::npos) {
    return -1;
  }
  std::size_t start = output.rfind('\n', end - 1);
  start = start == std::string::npos ? 0 : start + 1;
  return std::stol(output.substr(start, end - start));
}

TEST(DurabilityTest, AKilledWriterLeavesEitherTheOldOrTheNewValue) {
  testing::TempFolder temp;
  std::string folder = temp / "SaveFiles";
  std::mt19937 random(12345);
  long known = 0;  // the value both files held when the round began
  constexpr int rounds = 60;
  for (int round = 0; round < rounds; ++round) {
    std::optional<long> run = RunAndKill(folder, random);
    ASSERT_TRUE(run.has_value()) << "round " << round << ": the writer did not start";
    long reported = *run;
    long acknowledged = reported < 0 ? known : reported;
    ASSERT_GE(acknowledged, known);

    LogCapture log;
    SaveFileStore store(folder);
    auto a = store.LoadInt("A.txt?tag=Value");
    auto b = store.LoadInt("B.txt?tag=Value");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "round " << round << ": a file did not parse";
    if (acknowledged == 0) {
      // Killed before its first report: nothing or the first value.
      EXPECT_LE(a.ValueOr(0), 1);
      EXPECT_LE(b.ValueOr(0), 1);
    } else {
      ASSERT_TRUE(a.Ok()) << "round " << round;
      ASSERT_TRUE(b.Ok()) << "round " << round;
      // Every returned save holds; the save in flight may or may not have landed.
      EXPECT_TRUE(a.Value() == acknowledged || a.Value() == acknowledged + 1) << a.Value() << " vs " << acknowledged;
      EXPECT_TRUE(b.Value() == acknowledged || b.Value() == acknowledged + 1) << b.Value() << " vs " << acknowledged;
      EXPECT_LE(b.Value(), a.Value());  // A is always written first
    }
    EXPECT_EQ(store.LoadString("A.txt?tag=Padding").ValueOr("").size(), 8192u);
    known = b.ValueOr(0);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos) << entry.path();
    }
  }
  EXPECT_GT(known, 0) << "the writer never got to write";
}

}  // namespace
}  // namespace engine
