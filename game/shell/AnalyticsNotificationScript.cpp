/*
 * Sends one event with fixed texts at start and keeps no state.
 */
#include "game/shell/AnalyticsNotificationScript.h"

#include "engine/services/Services.h"

namespace game {

void AnalyticsNotificationScript::Start() {
  engine::Services::Analytics().LogEvent("join_group", "group_id", "sceneLoad");
}

}  // namespace game
