#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Button;
class CapsuleCollider;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The small object builders the fight scene's part builders share: plain objects placed in
// their parent's space or the world's, cameras, and HUD rects anchored on their parent.
class FightSceneObjects {
 public:
  static engine::GameObject* Make(const std::string& name, engine::GameObject* parent = nullptr,
                                  engine::Vector3 local = engine::Vector3::Zero());
  static engine::GameObject* Hidden(const std::string& name, engine::GameObject* parent = nullptr);
  // At a world position, turned by `yaw` degrees.
  static engine::GameObject* Place(const std::string& name, engine::GameObject* parent, engine::Vector3 position,
                                   float yaw = 0.0f);
  // At a world position, unturned.
  static engine::GameObject* Spot(const std::string& name, engine::GameObject* parent, engine::Vector3 position);
  // A camera, with the corner cameras' animator when asked.
  static engine::GameObject* CameraObject(const std::string& name, engine::GameObject* parent, bool active,
                                          bool withAnimator = false);
  static engine::CapsuleCollider* Capsule(engine::GameObject* object, float radius, float height, bool trigger);

  static engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                  engine::Vector2 position, engine::Vector2 size);
  static engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                             engine::Vector2 position, const std::string& text, engine::Vector2 size = {160, 40});
  static engine::Image* Picture(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size);
  static engine::Button* ButtonObject(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                                      engine::Vector2 position, const std::string& caption,
                                      engine::Vector2 size = {160, 70});
};

}  // namespace game
