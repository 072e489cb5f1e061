#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The header of both story screens: title, subtitle and tagline; crown and plate are decoration.
class JourneyTitleHeader : public engine::Component {
 public:
  engine::Ref<engine::Image> crown;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> subtitle;
  engine::Ref<engine::Text> tagline;
  engine::Ref<engine::Image> plate;

  // Each text takes its value and is shown exactly when the value is not empty.
  void Set(const std::string& titleText, const std::string& subtitleText, const std::string& taglineText);
};

}  // namespace game
