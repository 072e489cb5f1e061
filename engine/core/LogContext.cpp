#include "engine/core/LogContext.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

// Per thread, like the call stack it mirrors.
thread_local std::vector<std::pair<const std::string*, std::string_view>> frames;

}  // namespace

LogContext::Scope::Scope(const std::string& type, std::string_view method) {
  frames.emplace_back(&type, method);
}

LogContext::Scope::~Scope() {
  frames.pop_back();
}

std::string LogContext::Describe() {
  std::string text;
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
    text += *it->first;
    text += '.';
    text += it->second;
    text += '\n';
  }
  return text;
}

}  // namespace engine
