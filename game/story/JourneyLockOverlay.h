#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Graphic;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// The lock notice of a card or a details panel: icon, title and the unlock requirement.
class JourneyLockOverlay : public engine::Component {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> requirement;
  engine::Ref<engine::Graphic> dim;

  void Show(const std::string& titleText, const std::string& requirementText,
            std::shared_ptr<engine::Sprite> lockSprite);
  void Hide();
};

}  // namespace game
