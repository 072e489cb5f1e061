#include "engine/core/LogContext.h"

namespace engine {

std::string LogContext::Describe() {
  std::string text;
  for (const Scope* frame = innermost_; frame != nullptr; frame = frame->outer_) {
    text += *frame->type_;
    text += '.';
    text += frame->method_;
    text += '\n';
  }
  return text;
}

}  // namespace engine
