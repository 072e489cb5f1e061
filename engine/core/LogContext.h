#pragma once

#include <string>
#include <string_view>

namespace engine {

// The component methods and routines running on this thread, innermost last. Log entries of
// every level carry them at the top of their stack trace, one "Type.method" a line, so a
// listener can tell which component logged or threw.
class LogContext {
 public:
  // Pushes one frame for its lifetime; the texts must outlive it.
  class Scope {
   public:
    Scope(const std::string& type, std::string_view method);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

  // "Type.method\n" per frame, innermost first; empty outside any.
  static std::string Describe();
};

}  // namespace engine
