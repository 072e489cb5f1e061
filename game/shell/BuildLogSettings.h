#pragma once

namespace game {

// Start-up hook: informational and warning log lines carry no stack trace.
class BuildLogSettings {
 public:
  static void DisableLogStackTraces();
};

}  // namespace game
