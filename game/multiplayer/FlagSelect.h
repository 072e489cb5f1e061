#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

// One flag button: choosing it makes its flag the multiplayer fighter's country.
class FlagSelect : public engine::Component {
 public:
  static constexpr const char* CountryKey = "!MP_COUNTRY";

  void SelectFlag();

  std::string flagName;
  engine::Ref<engine::Image> mainIcon;  // the panel's shown flag, shared by every copy
};

}  // namespace game
