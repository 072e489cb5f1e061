#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace game {
class JourneyScreenController;
}

namespace runner {

// Watches the story screens at the end of every frame while it lives and writes to the
// transcript what the player reads: the cards (number, title, state, progress or lock), each
// selection's details (header, title, lock text, main button and whether it is on), the shown
// screen, the chapter cards and the selected chapter's details with its state and progress, the
// hero and the mentor (live, picture or none, and whose), the counters, the data badge, the
// notices and the toasts.
class JourneyObserver {
 public:
  JourneyObserver();
  ~JourneyObserver();
  JourneyObserver(const JourneyObserver&) = delete;
  JourneyObserver& operator=(const JourneyObserver&) = delete;

 private:
  void Frame();

  engine::Ref<game::JourneyScreenController> controller_;
  bool search_ = true;
  std::vector<std::string> cards_;
  std::string details_;
  std::string arrows_;
  int framesShown_ = 0;
  std::vector<std::string> counters_;
  std::string badge_;
  std::string notice_;
  std::string toast_;
  std::string screen_;
  std::vector<std::string> chapterCards_;
  std::string chapterDetails_;
  std::string mentor_;
  std::string hero_;
  int loadedListener_ = 0;
  int frameHook_ = 0;
};

}  // namespace runner
