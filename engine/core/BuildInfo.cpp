#include "engine/core/BuildInfo.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct BuildInfoState {
#ifdef PROJECT_DEVELOPMENT_BUILD
  bool development = true;
#else
  bool development = false;
#endif
};

}  // namespace

bool BuildInfo::IsDevelopmentBuild() {
  return Engine::CurrentService<BuildInfoState>().development;
}

void BuildInfo::SetDevelopmentBuild(bool on) {
  Engine::CurrentService<BuildInfoState>().development = on;
}

}  // namespace engine
