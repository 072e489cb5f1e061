#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace game {

class SaveToDB;

// What the economy's menu screens ("Missions", "GoldShop", "Store") share: a camera, the canvas
// with the currency bar, the screen's panel, the cloud save's runner and the "Back" button
// that pushes changed progress (SaveToDB on the scene's UploadDB) and returns to "MainMenu".
class MenuScreen {
 public:
  struct Frame {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* screen = nullptr;
    engine::GameObject* bar = nullptr;
    SaveToDB* back = nullptr;
  };
  static Frame Build(const std::string& title);
  // An object that sounds a short generated clip: "Beep" (the refusal beep) for the object named
  // "Beep", "Purchase" for any other.
  static engine::GameObject* SoundObject(const std::string& name);
};

}  // namespace game
