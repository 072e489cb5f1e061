#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/InputScriptTarget.h"
#include "engine/input/InputState.h"

namespace engine {

// Plays an input script: at each tick, runs the commands whose time has come (relative to
// Start) by queueing events on an InputState or calling the target. Call Tick before the
// input state begins its frame.
class InputScriptPlayer {
 public:
  InputScriptPlayer(InputScript script, InputState& state, InputScriptTarget* target);
  InputScriptPlayer(const InputScriptPlayer&) = delete;
  InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

  const InputScript& Script() const { return script_; }
  void Start(double now);
  void Tick(double now);
  bool Started() const { return started_; }
  // Every command ran and every swipe and timed hold ended.
  bool Finished() const;
  // Commands whose object was missing or refused, as "line N: ...".
  const std::vector<std::string>& Failures() const { return failures_; }
  std::size_t Executed() const { return next_; }

 private:
  struct ActiveSwipe {
    const InputCommand* command;
    double start;
  };
  struct ActiveHold {
    std::string target;
    double end;
    int line;
  };

  void Run(const InputCommand& cmd, double at);
  void Fail(const InputCommand& cmd, const std::string& what);
  void Advance(double elapsed);

  InputScript script_;
  InputState& state_;
  InputScriptTarget* target_;
  bool started_ = false;
  double startTime_ = 0.0;
  std::size_t next_ = 0;
  std::vector<ActiveSwipe> swipes_;
  std::vector<ActiveHold> holds_;
  std::vector<std::string> failures_;
};

}  // namespace engine
