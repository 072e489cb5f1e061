#pragma once

#include <string>
#include <string_view>

namespace engine {

class Component;

// The component methods and routines running on this thread, innermost last. Log entries of
// every level carry them at the top of their stack trace, one "Type.method" a line, so a
// listener can tell which component logged or threw.
class LogContext {
 public:
  // Pushes one frame for its lifetime; the texts must outlive it. A frame is two references
  // linked into a per-thread chain: nothing is copied or allocated until a log entry asks for
  // the text.
  class Scope {
   public:
    Scope(const std::string& type, std::string_view method) : type_(&type), method_(method), outer_(innermost_) {
      innermost_ = this;
    }
    // A frame naming the class of the component it is pointed at, read only when a log entry
    // asks (a component destroyed during its call stays in memory until the end of the frame).
    Scope(const Component& component, std::string_view method)
        : component_(&component), method_(method), outer_(innermost_) {
      innermost_ = this;
    }
    ~Scope() { innermost_ = outer_; }
    // Points the frame at another component: a pass re-points one frame at each component it
    // calls instead of pushing one per call, a single store per call.
    void SetComponent(const Component& component) { component_ = &component; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    friend class LogContext;
    const std::string* type_ = nullptr;
    const Component* component_ = nullptr;  // when set, names the frame in place of type_
    std::string_view method_;
    const Scope* outer_;
  };

  // "Type.method\n" per frame, innermost first; empty outside any.
  static std::string Describe();

 private:
  // Per thread, like the call stack it mirrors.
  static inline thread_local const Scope* innermost_ = nullptr;
};

}  // namespace engine
