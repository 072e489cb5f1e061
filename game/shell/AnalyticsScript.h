#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/shell/MessagingLog.h"

namespace game {

// Starts the analytics and messaging service three seconds after its scene starts and reports
// the app's opening ("app_open"). Leaving the scene earlier sends nothing.
class AnalyticsScript : public engine::Component {
 public:
  static constexpr float StartDelaySeconds = 3.0f;

  void Start() override;
  void OnDestroy() override { handlers_.Remove(); }

 private:
  engine::Routine LoadAnalytics(float waitTime);

  MessagingLog handlers_;
};

}  // namespace game
