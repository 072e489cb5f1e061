/*
 * Renders the calling thread's chain of scopes as text, following the outer links.
 */
#include "engine/core/LogContext.h"

#include "engine/core/Component.h"

namespace engine {

std::string LogContext::Describe() {
  std::string text;
  for (const Scope* frame = innermost_; frame != nullptr; frame = frame->outer_) {
    // A scope built from a component leaves type_ null, so component_ is tested first.
    text += frame->component_ != nullptr ? frame->component_->TypeName() : *frame->type_;
    text += '.';
    text += frame->method_;
    text += '\n';
  }
  return text;
}

}  // namespace engine
