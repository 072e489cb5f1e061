#pragma once

namespace game {

// The intro scene: the intro video, the intro player and the content downloader on one object
// "Intro"; the last two start disabled and the intro video enables them.
class IntroScene {
 public:
  static constexpr const char* Name = "IntroScene";

  static void Register();
  static void Build();
};

}  // namespace game
