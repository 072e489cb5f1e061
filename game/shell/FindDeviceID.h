#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Reads the device identifier when its scene starts and shows it, masked and in lime green,
// on the text of its own object.
class FindDeviceID : public engine::Component {
 public:
  void Start() override;

  // The identifier read (for requests; logs and screens show it masked).
  std::string android_id;
};

}  // namespace game
