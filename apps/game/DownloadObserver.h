#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace game {
class My_Reward_Server_System;
class ZipTest;
}  // namespace game

namespace runner {

// Watches the downloads once per frame and writes to the transcript what the player sees: the
// content archive's "DONE" (with the files unpacked and refused), a promotion's reward paid,
// and a promotion shown in the reward panel.
class DownloadObserver {
 public:
  void Frame();

 private:
  std::string scene_;
  engine::Ref<game::ZipTest> archive_;
  engine::Ref<game::My_Reward_Server_System> reward_;
  bool archiveDone_ = false;
  bool paid_ = false;
  bool shown_ = false;
};

}  // namespace runner
