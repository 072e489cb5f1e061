#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// The loading screen's tip: the next of seventeen fixed tips each time it is created (in turn,
// despite the name); the position persists in the preference "Tips".
class RandomGameTips : public engine::Component {
 public:
  static const std::vector<std::string>& Tips();

  void Awake() override;
  void Random_Tips();

  std::vector<std::string> TipList;
};

}  // namespace game
