#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A program the kill tests start, read and stop: its standard output comes through a pipe,
// its standard error is the test's own. The destructor kills a child still running.
class ChildProcess {
 public:
  // Starts `args[0]` with the arguments; Started() tells whether it did.
  explicit ChildProcess(std::vector<std::string> args);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  // Reads what the child printed until it holds `text` or the time is up; true when it does.
  bool WaitForOutput(std::string_view text, std::chrono::milliseconds timeout);
  const std::string& Output() const { return output_; }
  // SIGKILL and reap; true when the kill ended it (false: it had ended by itself).
  bool Kill();
  // Waits for it to end by itself, reading its output meanwhile: its exit code, or none when it
  // did not end in time (it is then killed) or died of a signal.
  std::optional<int> Wait(std::chrono::milliseconds timeout);

 private:
  // Reads what is there within `timeoutMs`; false at the end of the output or on time-out.
  bool ReadSome(int timeoutMs);

  pid_t pid_ = -1;
  int out_ = -1;
  std::string output_;
  bool reaped_ = false;
};

}  // namespace engine
