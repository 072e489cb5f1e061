#pragma once

namespace game {

// A scene's music and sound: the music loop's component ("MusicBetweenScenes", playing the
// shipped loop when the scene has music, removing it when not) and the sound option's switch.
class SceneSound {
 public:
  static void Place(bool music);
};

}  // namespace game
