/*
 * Start launches a routine that waits, adds the messaging handlers and enables collection before
 * it logs the opening event, so the event is not logged ahead of that switch.
 */
#include "game/shell/AnalyticsScript.h"

#include "engine/core/Wait.h"
#include "engine/services/Services.h"

namespace game {

void AnalyticsScript::Start() {
  StartRoutine(LoadAnalytics(StartDelaySeconds));
}

engine::Routine AnalyticsScript::LoadAnalytics(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  handlers_.Add();
  engine::AnalyticsService& analytics = engine::Services::Analytics();
  analytics.SetCollectionEnabled(true);
  analytics.LogEvent("app_open");
}

}  // namespace game
