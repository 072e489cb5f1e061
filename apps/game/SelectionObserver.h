#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace game {
class SelectionScene;
}

namespace runner {

// Watches the fighter selection once per frame and writes to the transcript each fighter it
// shows, as the player reads it: the side's name, surname and total strength.
class SelectionObserver {
 public:
  // A scene was loaded: the next frame looks for its selection.
  void SceneLoaded() { search_ = true; }
  void Frame();

 private:
  engine::Ref<game::SelectionScene> selection_;
  std::string shown1_;
  std::string shown2_;
  bool search_ = true;
};

}  // namespace runner
