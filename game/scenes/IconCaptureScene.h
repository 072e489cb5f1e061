#pragma once

namespace game {

// "IconCapture": the authoring scene of the fighter icon tool (`ScreenShotScript`), in
// development builds only: a camera, the dressed body model "Fighter" and the progress text.
class IconCaptureScene {
 public:
  static constexpr const char* Name = "IconCapture";

  // Registers the scene only in a development build: this program's kind, decided before any
  // engine runs (the runner's --help lists the scenes), or the one given.
  static void Register();
  static void Register(bool developmentBuild);
  static void Build();
};

}  // namespace game
