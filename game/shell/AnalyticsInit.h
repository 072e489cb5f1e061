#pragma once

#include "engine/core/Component.h"
#include "game/shell/MessagingLog.h"

namespace engine {
enum class DependencyStatus;
}

namespace game {

// The other start-up of the analytics service: checks (and repairs) what the service needs
// without waiting, and initialises it once the check reports the dependencies available.
class AnalyticsInit : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override { handlers_.Remove(); }
  // The check's answer: "Ready" and the service's start, or "Not ready" and the status.
  static void Checked(engine::DependencyStatus status);

 private:
  MessagingLog handlers_;
};

}  // namespace game
