#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// The intro player: plays the intro shipped with the app (any touch or key ends it), then
// starts the first-launch fight on a fresh install or loads the main menu.
class PlayMovie : public engine::Component {
 public:
  static constexpr const char* ShippedIntro = "Intro.mp4";

  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  engine::Routine StartLoginScene();
  engine::Routine PlayStartMovie();
  void LoadNextScene();
  engine::Routine StartLoading(std::string LevelName);
  // Called by the content downloader when it has finished; nothing to do.
  void StartNextScene();

 private:
  engine::Routine PlayShippedIntro();
};

}  // namespace game
