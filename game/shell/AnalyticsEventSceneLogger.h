#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Reports analytics events: the scene entered, and named events with one text parameter for
// the fight's results.
class AnalyticsEventSceneLogger : public engine::Component {
 public:
  // Sends "scene_loaded" with "scene_entered" = the name and logs the name.
  void SendSceneEvent(const std::string& sceneNameString);
  // One event with one string parameter; failures are not reported back.
  static void SendEvent(const std::string& eventName, const std::string& parameter, const std::string& value);

  std::string sceneName;
};

}  // namespace game
