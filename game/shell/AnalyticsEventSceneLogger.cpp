/*
 * Forwards events with one text parameter to the analytics service. SendSceneEvent keeps the name
 * in sceneName and then goes through SendEvent, which is static and so needs no component
 * instance.
 */
#include "game/shell/AnalyticsEventSceneLogger.h"

#include "engine/core/Log.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/Services.h"

namespace game {

void AnalyticsEventSceneLogger::SendSceneEvent(const std::string& sceneNameString) {
  sceneName = sceneNameString;
  SendEvent("scene_loaded", "scene_entered", sceneNameString);
  engine::Log::Info("{0}", sceneNameString);
}

void AnalyticsEventSceneLogger::SendEvent(const std::string& eventName, const std::string& parameter,
                                          const std::string& value) {
  engine::Services::Analytics().LogEvent(eventName, parameter, value);
}

}  // namespace game
