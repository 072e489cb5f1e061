/*
 * Starts a program with its standard output on a pipe, then collects that output and the exit
 * status. ReadSome does the reading: it appends to output_ and sets out_ to -1 once the pipe ends,
 * which tells the waiting loops that no more text can come. reaped_ records that waitpid has
 * collected the child; from then on its pid may belong to another process and must not be
 * signalled.
 */
#include "tests/engine/core/support/ChildProcess.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

extern char** environ;

namespace engine {

ChildProcess::ChildProcess(std::vector<std::string> args) {
  int fds[2];
  if (args.empty() || ::pipe(fds) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  // The parent has to give up its own copy of the write end, or reading would not see the end of
  // the output when the child exits.
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (spawned != 0) {
    ::close(fds[0]);
    return;
  }
  pid_ = child;
  out_ = fds[0];
}

ChildProcess::~ChildProcess() {
  if (Started() && !reaped_) Kill();
  if (out_ >= 0) ::close(out_);
}

bool ChildProcess::ReadSome(int timeoutMs) {
  if (out_ < 0) return false;
  pollfd fd{out_, POLLIN, 0};
  if (::poll(&fd, 1, timeoutMs) <= 0) return false;
  char buffer[4096];
  const ssize_t n = ::read(out_, buffer, sizeof buffer);
  if (n <= 0) {
    ::close(out_);
    out_ = -1;
    return false;
  }
  output_.append(buffer, static_cast<std::size_t>(n));
  return true;
}

bool ChildProcess::WaitForOutput(std::string_view text, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (output_.find(text) == std::string::npos && out_ >= 0 && std::chrono::steady_clock::now() < deadline) {
    ReadSome(20);
  }
  return output_.find(text) != std::string::npos;
}

bool ChildProcess::Kill() {
  if (!Started() || reaped_) return false;
  ::kill(pid_, SIGKILL);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  reaped_ = true;
  // Text written before the child died is still in the pipe, so it is drained without waiting.
  while (ReadSome(0)) {
  }
  // A child that had already exited stays a zombie until reaped, so its status still shows its own
  // exit code.
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
  if (!Started() || reaped_) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  while (::waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      Kill();
      return std::nullopt;
    }
    // With the pipe closed ReadSome returns at once, and the sleep keeps this loop from spinning.
    if (!ReadSome(20) && out_ < 0) ::usleep(20000);
  }
  reaped_ = true;
  while (ReadSome(0)) {
  }
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

}  // namespace engine
