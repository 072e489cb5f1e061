#pragma once

#include "engine/core/Component.h"

namespace game {

// Reports a group join ("join_group" with "group_id" = "sceneLoad") when its scene starts.
class AnalyticsNotificationScript : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
