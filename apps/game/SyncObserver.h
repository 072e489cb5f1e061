#pragma once

#include <string>

namespace runner {

// Watches the sync status indicator once per frame and writes to the transcript what the player
// reads on it: the saving and loading chip as it changes ("Sync: SAVING…", "Sync: SAVED",
// "Sync: NOT SAVED") and the cloud-restore dialog's title ("Restore: PROGRESS RESTORED").
class SyncObserver {
 public:
  void Frame();

 private:
  std::string chip_;
  std::string dialog_;
};

}  // namespace runner
