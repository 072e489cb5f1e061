/*
 * Keeps the development switch as a service of the current engine, starting from the compile-time
 * answer, so switching it leaves BuiltForDevelopment and other engines alone.
 */
#include "engine/core/BuildInfo.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct BuildInfoState {
  bool development = BuildInfo::BuiltForDevelopment();
};

}  // namespace

bool BuildInfo::BuiltForDevelopment() {
#ifdef PROJECT_DEVELOPMENT_BUILD
  return true;
#else
  return false;
#endif
}

bool BuildInfo::IsDevelopmentBuild() {
  return Engine::CurrentService<BuildInfoState>().development;
}

void BuildInfo::SetDevelopmentBuild(bool on) {
  Engine::CurrentService<BuildInfoState>().development = on;
}

}  // namespace engine
