#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"

namespace engine {
class Button;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class LoadLevel;

// Small builders for the user interface of code-built scenes. Positions are in pixels from the
// parent's centre; every object is a rect transform under its parent.
class SceneUi {
 public:
  // The scene's root canvas "Canvas" (with the UI runtime running).
  static engine::GameObject* Canvas();
  static engine::GameObject* Panel(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                                   engine::Vector2 size, bool active = true);
  // A hidden 700 x 300 pop-up in the middle of the screen; its background takes the touches
  // meant for what lies below.
  static engine::GameObject* Popup(const std::string& name, engine::GameObject* parent);
  static engine::Button* Button(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                                const std::string& label, std::function<void()> onClick = {});
  static engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
                             const std::string& text);
  // A button whose click hides `panel`.
  static engine::Button* CloseButton(const std::string& name, engine::GameObject* panel, engine::Vector2 position,
                                     const std::string& label);

  // A menu screen's covers: the hidden "Loading Screen" (with its arrows' component) and
  // "UI Blocker" under the canvas, and an object "Router" whose scene router shows them.
  struct Covers {
    engine::GameObject* loading = nullptr;
    engine::GameObject* blocker = nullptr;
    LoadLevel* router = nullptr;
  };
  static Covers ScreenCovers(engine::GameObject* canvas);

  // A named one-colour picture: the code-built screens' rings, boxes and backgrounds, told apart
  // by colour.
  static std::shared_ptr<engine::Sprite> Picture(const std::string& name, engine::Color color);
};

}  // namespace game
