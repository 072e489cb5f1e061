/*
 * Requests the dependency check and adds the messaging handlers right after it, whatever the
 * result will be. Checked is static, so the callback does not depend on this component still
 * existing.
 */
#include "game/shell/AnalyticsInit.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace game {

void AnalyticsInit::Start() {
  engine::Services::Analytics().CheckAndFixDependencies(&AnalyticsInit::Checked);
  handlers_.Add();
}

void AnalyticsInit::Checked(engine::DependencyStatus status) {
  if (status == engine::DependencyStatus::Available) {
    engine::Log::Info("Ready");
    engine::Services::Analytics().InitializeDefault();
    return;
  }
  engine::Log::Info("Not ready");
  engine::Log::Error("Could not resolve all analytics dependencies: {0}", engine::DependencyStatusName(status));
}

}  // namespace game
