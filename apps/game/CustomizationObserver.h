#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/customization/Customize_Body.h"
#include "game/customization/PlayerInfoScript.h"

namespace engine {
class GameObject;
}

namespace runner {

// Watches the creation screens once per frame and writes the preview fighter's look to the
// transcript whenever it changes, and the identity page's name and country: what a player sees
// after each press.
class CustomizationObserver {
 public:
  void SceneLoaded() { search_ = true; }
  void Frame();

  // A fighter model's look: its body, eye and glove textures, body shapes, scale, shown head
  // objects with their colours and its shorts.
  static std::string Look(const engine::GameObject* model);

 private:
  bool search_ = true;
  engine::Ref<game::Customize_Body> body_;
  engine::Ref<game::PlayerInfoScript> info_;
  std::string shown_;
  std::string identity_;
};

}  // namespace runner
